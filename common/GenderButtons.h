// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QRadioButton;

namespace kudora {

// The three gender options of both programs' dialogs and the codes stored for them: "M" for a
// man, "F" for a woman, "B" for either.
class GenderButtons {
public:
    GenderButtons(QRadioButton *male, QRadioButton *female, QRadioButton *either);

    // Checks the option of `code`; false, checking nothing, for any other code.
    bool Select(const QString &code);
    // "M" or "F" while that option is checked, else "B".
    QString Code() const;

private:
    QRadioButton *m_male;
    QRadioButton *m_female;
    QRadioButton *m_either;
};

} // namespace kudora
