// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GenderButtons.h"

#include <QRadioButton>

namespace kudora {

// The buttons are borrowed, not owned, and must outlive this object.
GenderButtons::GenderButtons(QRadioButton *male, QRadioButton *female, QRadioButton *either)
    : m_male(male), m_female(female), m_either(either) {}

bool GenderButtons::Select(const QString &code) {
    // The match is exact: "m" or an empty code selects nothing, and the earlier choice stays.
    QRadioButton *button = code == QLatin1String("M")   ? m_male
                           : code == QLatin1String("F") ? m_female
                           : code == QLatin1String("B") ? m_either
                                                        : nullptr;
    if (button)
        button->setChecked(true);
    return button != nullptr;
}

QString GenderButtons::Code() const {
    // With no button checked the answer is also "B", so callers get one of the three codes in
    // every state.
    return m_male->isChecked()     ? QStringLiteral("M")
           : m_female->isChecked() ? QStringLiteral("F")
                                   : QStringLiteral("B");
}

} // namespace kudora
