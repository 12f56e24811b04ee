// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ComplimentNotifier.h"

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <optional>

class QDBusMessage;

namespace kudora {

// org.freedesktop.Notifications on the session bus. Answers are awaited without blocking, and
// the action signals are taken only from the service that owns the name.
//
// One action is taken per notification, and only on the one now shown: a chosen notification
// is closed and the next compliment comes as a new one, which every server shows (Plasma
// drops a replacement of a notification it is closing). Whatever else a server sends costs a
// comparison, so no number of signals can keep the program busy.
class FreedesktopNotifier : public ComplimentNotifier {
    Q_OBJECT
public:
    // Nobody chooses on a notification sooner than this after it appeared: an earlier action
    // waits until then, so a server that answers by itself cannot make compliments race.
    static constexpr int kActionSpacingMs = 500;

    // `icon`: an icon name of the theme, or an image file.
    explicit FreedesktopNotifier(QString icon, QObject *parent = nullptr);
    void Show(const QString &compliment) override;
    // The notification now shown, 0 when none.
    uint shownId() const { return m_id; }

private slots:
    void onActionInvoked(uint id, const QString &key);
    void onClosed(uint id, uint reason);

private:
    // What the service does with a notification, asked once.
    struct Server {
        bool markup = false; // reads the body as markup
        // Shows no buttons on a notification with a default action (Budgie).
        bool hidesButtonsBesideDefault = false;
    };

    void ask(const QString &method, std::function<void(const QDBusMessage &)> answered);
    void notify(const QString &compliment);
    void forgetServer();
    void take(uint id, const QString &key);

    QString m_icon;
    uint m_id = 0;
    std::optional<Server> m_server;
    QElapsedTimer m_shownAt;
    // An action that came too soon, taken when its time comes.
    QTimer m_early;
    uint m_earlyId = 0;
    QString m_earlyKey;
};

} // namespace kudora
