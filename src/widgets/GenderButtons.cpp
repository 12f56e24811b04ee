// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/GenderButtons.h"

#include <QRadioButton>

namespace kudora {

// Translates between a Gender and three radio buttons, which are borrowed and must outlive the
// calls made here.
GenderButtons::GenderButtons(QRadioButton *male, QRadioButton *female, QRadioButton *either)
    : m_male(male), m_female(female), m_either(either) {}

bool GenderButtons::Select(std::optional<Gender> gender) {
    if (!gender)
        return false;
    QRadioButton *button = *gender == Gender::Male     ? m_male
                           : *gender == Gender::Female ? m_female
                                                       : m_either;
    // The other two are not unchecked here; that rests on the buttons being exclusive. Otherwise a
    // still checked male button would win in gender().
    button->setChecked(true);
    return true;
}

Gender GenderButtons::gender() const {
    return m_male->isChecked()     ? Gender::Male
           : m_female->isChecked() ? Gender::Female
                                   : Gender::Either;
}

} // namespace kudora
