// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace kudora {

// Shows a compliment as a desktop notification, with an action for another one; a click on
// the notification asks for the window.
class ComplimentNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Replaces the notification shown before, if it is still shown and nothing was chosen on
    // it; else a new one.
    virtual void Show(const QString &compliment) = 0;

signals:
    // "Another one" was chosen on the notification (once at most for each).
    void anotherOne();
    // The notification itself was clicked (or its "Open Kudora").
    void opened();
    // No notification service took the compliment; `reason` says why, for the user.
    void failed(const QString &reason);
};

} // namespace kudora
