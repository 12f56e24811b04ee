// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop notification service on the session bus that answers Notify only after DELAY_MS,
// as a busy or swapped-out one does, and says on stdout which notifications were taken back.
// Usage: slow_notifications DELAY_MS
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>

class SlowNotifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit SlowNotifications(int delayMs) : m_delayMs(delayMs) {}

public slots:
    QStringList GetCapabilities() { return {"body", "actions"}; }
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &body,
                const QStringList &, const QVariantMap &, int) {
        const uint id = ++m_last;
        std::printf("shown %u %s\n", id, qPrintable(body));
        std::fflush(stdout);
        setDelayedReply(true);
        const QDBusMessage reply = message().createReply(id);
        QTimer::singleShot(m_delayMs, this, [reply] { QDBusConnection::sessionBus().send(reply); });
        return 0;
    }
    void CloseNotification(uint id) {
        std::printf("closed %u\n", id);
        std::fflush(stdout);
    }

private:
    int m_delayMs;
    uint m_last = 0;
};

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    SlowNotifications service(argc > 1 ? atoi(argv[1]) : 0);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/org/freedesktop/Notifications", &service,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService("org.freedesktop.Notifications")) {
        std::fprintf(stderr, "slow_notifications: cannot take the service\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "slow_notifications.moc"
