// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop notification service on the session bus, for the notifier's tests. It says on
// stdout what it was asked ("shown ID replaces=R actions=KEY,KEY BODY", "closed ID"), and
// plays the servers that misbehave:
//   --delay MS       answers Notify only after MS, as a busy or swapped-out one does;
//   --name NAME      the name GetServerInformation gives;
//   --flood N KEY    answers each Notify with N ActionInvoked signals of KEY for its id.
// Lines on stdin make it act as a user would: "invoke ID KEY [COUNT]" emits ActionInvoked,
// "close ID" emits NotificationClosed (dismissed); "emitted" on stdout follows each line.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>
#include <unistd.h>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

void say(const QString &line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void emitSignal(const QString &name, const QVariantList &arguments) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, name);
    signal.setArguments(arguments);
    QDBusConnection::sessionBus().send(signal);
}

void invoke(uint id, const QString &key, int count) {
    for (int i = 0; i < count; ++i)
        emitSignal(QStringLiteral("ActionInvoked"), {id, key});
}

} // namespace

class FakeNotifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    int delayMs = 0;
    QString name = QStringLiteral("fake");
    int floodCount = 0;
    QString floodKey;

public slots:
    QStringList GetCapabilities() { return {"body", "actions"}; }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion) {
        vendor = QStringLiteral("Kudora tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return name;
    }
    uint Notify(const QString &, uint replacesId, const QString &, const QString &,
                const QString &body, const QStringList &actions, const QVariantMap &, int) {
        const uint id = replacesId ? replacesId : ++m_last;
        QStringList keys;
        for (int i = 0; i < actions.size(); i += 2)
            keys << actions.at(i);
        say(QStringLiteral("shown %1 replaces=%2 actions=%3 %4")
                .arg(id)
                .arg(replacesId)
                .arg(keys.join(','), body));
        setDelayedReply(true);
        const QDBusMessage reply = message().createReply(id);
        QTimer::singleShot(delayMs, this, [this, reply, id] {
            QDBusConnection::sessionBus().send(reply);
            invoke(id, floodKey, floodCount);
        });
        return 0;
    }
    void CloseNotification(uint id) { say(QStringLiteral("closed %1").arg(id)); }

private:
    uint m_last = 0;
};

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"delay", "", "ms", "0"}, {"name", "", "name", "fake"}, {"flood", "", "n"}});
    parser.addPositionalArgument("key", "");
    parser.process(app);
    FakeNotifications service;
    service.delayMs = parser.value("delay").toInt();
    service.name = parser.value("name");
    if (parser.isSet("flood")) {
        service.floodCount = parser.value("flood").toInt();
        service.floodKey = parser.positionalArguments().value(0);
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(kPath, &service, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(kInterface)) {
        std::fprintf(stderr, "fake_notifications: cannot take the service\n");
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QStringList words = QString::fromUtf8(pending.left(end)).split(' ');
            const uint id = words.value(1).toUInt();
            if (words.value(0) == "invoke")
                invoke(id, words.value(2), words.size() > 3 ? words.value(3).toInt() : 1);
            else if (words.value(0) == "close")
                emitSignal(QStringLiteral("NotificationClosed"), {id, 2u});
            say(QStringLiteral("emitted"));
        }
    });
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "fake_notifications.moc"
