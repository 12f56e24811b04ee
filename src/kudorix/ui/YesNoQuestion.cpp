// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/YesNoQuestion.h"

#include <QMessageBox>

namespace kudora {

// Asks in a modal box and waits in its event loop for the answer; Escape or closing the box gives
// false, as No does.
bool AskYesNo(QWidget *parent, const QString &question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kudora"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace kudora
