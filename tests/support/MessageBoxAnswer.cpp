// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MessageBoxAnswer.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace kudora::test {

// Polls from a timer, since a modal box holds its caller in its own event loop. Call it before
// opening the box: every 30 ms without one schedules another try. The caller must keep seen alive
// until then.
void AnswerNextBox(BoxSeen *seen, QMessageBox::StandardButton answer) {
    QTimer::singleShot(30, [seen, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return AnswerNextBox(seen, answer);
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        seen->defaultButton = box->standardButton(box->defaultButton());
        box->done(answer);
    });
}

} // namespace kudora::test
