// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Gender.h"

#include <optional>
class QRadioButton;

namespace kudora {

// The three gender options of both programs' dialogs.
class GenderButtons {
public:
    GenderButtons(QRadioButton *male, QRadioButton *female, QRadioButton *either);

    // Checks the option of `gender`; false, checking nothing, when none was chosen yet.
    bool Select(std::optional<Gender> gender);
    // Male or Female while that option is checked, else Either.
    Gender gender() const;

private:
    QRadioButton *m_male;
    QRadioButton *m_female;
    QRadioButton *m_either;
};

} // namespace kudora
