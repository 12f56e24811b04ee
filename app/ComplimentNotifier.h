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
    // Replaces the notification shown before, if any.
    virtual void Show(const QString &compliment) = 0;

signals:
    // "Another one" was chosen on the notification.
    void anotherOne();
    // The notification itself was clicked.
    void opened();
    // No notification service took the compliment; `reason` says why, for the user.
    void failed(const QString &reason);
};

} // namespace kudora
