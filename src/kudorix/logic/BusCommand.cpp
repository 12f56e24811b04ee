// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/BusCommand.h"

#include "kudorix/logic/KudorixBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <QVariantMap>

namespace kudora {

namespace {

// The outcome of a command that could not be carried out: the caller gets exit code 1 and the
// reason as its error text.
BusCommandOutcome failure(const QString &why) {
    BusCommandOutcome outcome;
    outcome.exitCode = 1;
    outcome.err = why;
    return outcome;
}

// Only builds the call; sendOn sends it. Qt picks the D-Bus type of each argument from its
// QVariant type, so a caller must pass the exact type the method takes.
QDBusMessage callOf(const QString &method, const QVariantList &arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(KudorixBus::kService), QLatin1String(KudorixBus::kPath),
        QLatin1String(KudorixBus::kInterface), method);
    call.setArguments(arguments);
    return call;
}

// The program's answer said in words: its own message for the errors it sends.
QString errorText(const QDBusMessage &reply) {
    // A D-Bus error may carry a name and no text; the name then stands in, so that there is still
    // something to print.
    return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
}

QString pauseLine(const QString &until) {
    // Local time comes before the comparison with today: 22:30 UTC is 00:30 of the next day at
    // UTC+2. Empty or unreadable text gives an invalid moment, which reads as no pause.
    const QDateTime moment = QDateTime::fromString(until, Qt::ISODate).toLocalTime();
    if (!moment.isValid())
        return QCoreApplication::translate("BusCommand", "Pause: none");
    const QLocale locale;
    // The day only where it is not today: "until 06:00" is read as the coming one.
    const QString when = moment.date() == QDate::currentDate()
                             ? locale.toString(moment.time(), QLocale::ShortFormat)
                             : locale.toString(moment, QLocale::ShortFormat);
    return QCoreApplication::translate("BusCommand", "Pause: until %1").arg(when);
}

BusCommandOutcome status(QDBusConnection &bus, int callTimeoutMs) {
    // Not made by callOf, as GetAll belongs to the standard Properties interface and takes the
    // program's own interface as its argument. One reply holds all three values, so they belong to
    // the same moment.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(KudorixBus::kService), QLatin1String(KudorixBus::kPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << QLatin1String(KudorixBus::kInterface);
    const QDBusReply<QVariantMap> reply = bus.call(call, QDBus::Block, callTimeoutMs);
    if (!reply.isValid())
        return failure(QCoreApplication::translate("BusCommand", "Kudora did not answer: %1")
                           .arg(reply.error().message()));
    const QVariantMap properties = reply.value();
    const QString compliment = properties.value(QStringLiteral("Compliment")).toString();
    BusCommandOutcome outcome;
    // A property absent from the reply converts to false or empty text, and so reads as off or
    // none.
    outcome.out =
        (properties.value(QStringLiteral("TimerOn")).toBool()
             ? QCoreApplication::translate("BusCommand", "Timer: on")
             : QCoreApplication::translate("BusCommand", "Timer: off")) +
        u'\n' + pauseLine(properties.value(QStringLiteral("PausedUntil")).toString()) + u'\n' +
        (compliment.isEmpty()
             ? QCoreApplication::translate("BusCommand", "Compliment: none")
             : QCoreApplication::translate("BusCommand", "Compliment: %1").arg(compliment)) +
        u'\n';
    return outcome;
}

// Waits until the program has let its name go, which it does once it has saved.
bool waitForEnd(QDBusConnection &bus, int waitMs) {
    QDBusServiceWatcher watcher(QLatin1String(KudorixBus::kService), bus,
                                QDBusServiceWatcher::WatchForUnregistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
    // The timer ends the same loop, so the wait is bounded. It is bound to the loop and goes with
    // it on the early return below.
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    // Gone before the watcher was set up: nothing more will come.
    if (!bus.interface()->isServiceRegistered(QLatin1String(KudorixBus::kService)).value())
        return true;
    loop.exec();
    // The loop ends alike for a released name and for a timeout; asking the bus again tells them
    // apart.
    return !bus.interface()->isServiceRegistered(QLatin1String(KudorixBus::kService)).value();
}

// A connection of the command's own, closed when it is done: the window that may start in the
// same process afterwards, under an application object of its own, must not inherit a
// connection made under this one (Qt's shared one would stop delivering to the program).
class CommandConnection {
public:
    CommandConnection()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kName)) {}
    ~CommandConnection() {
        // Connections are counted references: this one is let go first, so that the member does
        // not keep the connection open past the disconnect.
        m_bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(kName);
    }
    QDBusConnection &bus() { return m_bus; }

private:
    // The key under which Qt keeps the connection in this process; opening and closing must use
    // the same one.
    static constexpr char kName[] = "kudorix-command";
    QDBusConnection m_bus;
};

BusCommandOutcome sendOn(QDBusConnection &bus, const MainCommandLine &line,
                         const QByteArray &startupId, int callTimeoutMs, int quitWaitMs) {
    using Action = MainCommandLine::Action;
    // The order matters: without a connection there may be no bus interface to ask.
    const bool running =
        bus.isConnected() &&
        bus.interface()->isServiceRegistered(QLatin1String(KudorixBus::kService)).value();
    if (!running) {
        // Nothing is sent here: the caller is told to start the program itself, even when there is
        // no session bus.
        if (line.startsProgram()) {
            BusCommandOutcome outcome;
            outcome.startProgram = true;
            return outcome;
        }
        return failure(
            bus.isConnected()
                ? QCoreApplication::translate("BusCommand", "Kudora is not running")
                : QCoreApplication::translate(
                      "BusCommand", "no session bus, so no running Kudora can be reached"));
    }
    // The cases below only fill in the call, which is sent once after the switch; Status returns
    // early because its answer is text to print.
    QDBusMessage call;
    switch (line.action) {
    case Action::Status:
        return status(bus, callTimeoutMs);
    case Action::Show:
        // Converted to a QString because a QByteArray would travel as an array of bytes, not as a
        // string.
        call = callOf(QStringLiteral("ShowWithStartupId"), {QString::fromLatin1(startupId)});
        break;
    case Action::TellNow:
        call = callOf(QStringLiteral("TellMeNow"));
        break;
    case Action::Pause:
        call = line.pauseUntilTomorrow ? callOf(QStringLiteral("PauseUntilTomorrow"))
                                       : callOf(QStringLiteral("Pause"), {line.pauseSeconds});
        break;
    case Action::Resume:
        // Resuming is a pause of 0 seconds.
        call = callOf(QStringLiteral("Pause"), {0});
        break;
    case Action::Timer:
        call = callOf(QStringLiteral("SetTimer"), {line.timerOn});
        break;
    case Action::Quit:
        call = callOf(QStringLiteral("Quit"));
        break;
    default:
        return failure(
            QCoreApplication::translate("BusCommand", "not a command for the running Kudora"));
    }
    // Blocks for at most callTimeoutMs; a timeout also comes back as an error message, so the
    // check below covers it.
    const QDBusMessage reply = bus.call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return failure(errorText(reply));
    // The reply alone does not show that the program has ended. With a call timeout of 5000 and a
    // quit wait of 10000, quitting may take about 15 seconds in all.
    if (line.action == Action::Quit && !waitForEnd(bus, quitWaitMs))
        return failure(QCoreApplication::translate(
            "BusCommand", "Kudora was asked to quit but is still running"));
    return {};
}

} // namespace

BusCommandOutcome SendBusCommand(const MainCommandLine &line, const QByteArray &startupId,
                                 int callTimeoutMs, int quitWaitMs) {
    CommandConnection connection;
    return sendOn(connection.bus(), line, startupId, callTimeoutMs, quitWaitMs);
}

} // namespace kudora
