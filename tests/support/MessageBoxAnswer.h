// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

namespace kudora::test {

// What a message box showed.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool seen = false;
};

// Answers the next modal message box with `answer` once it is open, and records what it showed.
void AnswerNextBox(BoxSeen *seen, QMessageBox::StandardButton answer = QMessageBox::Ok);

} // namespace kudora::test
