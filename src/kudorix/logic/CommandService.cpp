// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/CommandService.h"

#include "kudorix/logic/CommandLine.h"
#include "kudorix/logic/KudorixBus.h"
#include "kudorix/logic/ShowRequests.h"
#include "kudorix/logic/TimerPause.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

namespace kudora {

// Puts the running program on the session bus and turns incoming calls into calls on the
// CommandTarget. Signals go out only between a successful Publish and Withdraw. A command slot
// first asks refuseWhileEnding, then acts on the target, then calls Refresh, which compares the
// properties with the values announced last and sends the differences; Quit instead queues its
// action. The target is held by reference and has to outlive the calls that can arrive here.
CommandService::CommandService(CommandTarget &target, QObject *parent)
    : QObject(parent), m_target(target) {}

CommandService::~CommandService() {
    Withdraw();
}

// On failure nothing stays registered and m_published stays false, so the call can be repeated.
bool CommandService::Publish(QString *error) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!bus.isConnected())
        return failed(QCoreApplication::translate("CommandService", "no session bus: %1")
                          .arg(bus.lastError().message()));
    // The object goes up before the name, so a caller that sees the name appear finds something
    // answering at the path. Only members marked scriptable are exported; Publish, Withdraw and
    // Refresh stay off the bus.
    if (!bus.registerObject(QLatin1String(KudorixBus::kPath), this,
                            QDBusConnection::ExportScriptableContents))
        return failed(QCoreApplication::translate("CommandService", "%1 is taken on the bus")
                          .arg(QLatin1String(KudorixBus::kPath)));
    // Not queued behind another owner: the single-instance lock says this one is the program.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(QLatin1String(KudorixBus::kService),
                                         QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // Covers both a bus that gave no valid answer and a name that is already owned.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(QLatin1String(KudorixBus::kPath));
        return failed(
            QCoreApplication::translate("CommandService", "the bus name %1 is another program's")
                .arg(QLatin1String(KudorixBus::kService)));
    }
    m_published = true;
    // The starting point for Refresh: only what differs from these values is announced later.
    m_timerOn = timerOn();
    m_pausedUntil = pausedUntil();
    m_compliment = compliment();
    return true;
}

void CommandService::Withdraw() {
    if (!m_published)
        return;
    // Cleared first, so a second call, such as the destructor's after an explicit Withdraw, does
    // nothing.
    m_published = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The reverse of Publish: the name goes first, so nobody finds the name without its object.
    bus.unregisterService(QLatin1String(KudorixBus::kService));
    bus.unregisterObject(QLatin1String(KudorixBus::kPath));
}

bool CommandService::timerOn() const {
    return m_target.timerOn();
}

QString CommandService::pausedUntil() const {
    return PauseText(m_target.pausedUntil());
}

QString CommandService::compliment() const {
    return m_target.compliment();
}

// Qt writes a local time in ISO form without an offset, hence the conversion: 06:00 in a zone two
// hours ahead of UTC ends in "T06:00:00+02:00". An invalid time, meaning no pause, gives an empty
// text.
QString CommandService::PauseText(const QDateTime &until) {
    if (!until.isValid())
        return QString();
    // With its offset, so a reader in any zone knows the moment.
    return until.toOffsetFromUtc(until.offsetFromUtc()).toString(Qt::ISODate);
}

// The signal is sent even when the same text comes twice in a row; Refresh alone would see no
// change and stay silent.
void CommandService::AnnounceCompliment(const QString &text) {
    if (m_published)
        emit ComplimentShown(text);
    Refresh();
}

void CommandService::Refresh() {
    QVariantMap changed;
    if (const bool on = timerOn(); on != m_timerOn) {
        m_timerOn = on;
        changed.insert(QStringLiteral("TimerOn"), on);
    }
    if (const QString until = pausedUntil(); until != m_pausedUntil) {
        m_pausedUntil = until;
        changed.insert(QStringLiteral("PausedUntil"), until);
    }
    if (const QString text = compliment(); text != m_compliment) {
        m_compliment = text;
        changed.insert(QStringLiteral("Compliment"), text);
    }
    if (!m_published || changed.isEmpty())
        return;
    // Qt does not send this standard signal for exported properties by itself, so it is built by
    // hand.
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(KudorixBus::kPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The signal's fixed three arguments: the interface, the changed values, and the names of
    // properties sent without a value. The last list is empty but has to be there for the
    // signature to match.
    signal << QLatin1String(KudorixBus::kInterface) << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

// True tells the slot to return at once. The error reply needs a bus message to answer, so a
// direct C++ call is refused silently; once it is sent, Qt adds no normal reply.
bool CommandService::refuseWhileEnding() {
    if (!m_target.ending())
        return false;
    if (calledFromDBus())
        sendErrorReply(QLatin1String(KudorixBus::kEndingError),
                       QCoreApplication::translate("CommandService", "Kudora is ending"));
    return true;
}

void CommandService::refuseTimerOff() {
    if (calledFromDBus())
        sendErrorReply(QLatin1String(KudorixBus::kTimerOffError),
                       QCoreApplication::translate("CommandService",
                                                   "the timer is off: there is nothing to pause"));
}

void CommandService::Show() {
    ShowWithStartupId(QString());
}

void CommandService::ShowWithStartupId(const QString &startupId) {
    if (refuseWhileEnding())
        return;
    // An id the window manager could not have made is left out, as from a second start.
    const QByteArray id = startupId.toLatin1();
    // A rejected id costs only the id; the window is still asked to show.
    m_target.Show(ShowRequests::IsStartupId(id) ? id : QByteArray());
    Refresh();
}

void CommandService::TellMeNow() {
    if (refuseWhileEnding())
        return;
    m_target.TellMeNow();
    Refresh();
}

void CommandService::Pause(int seconds) {
    if (refuseWhileEnding())
        return;
    // The command line checks the same range, but other programs can call this slot directly.
    if (seconds < 0 || seconds > MainCommandLine::kMaxPauseSeconds) {
        if (calledFromDBus())
            sendErrorReply(
                QDBusError::InvalidArgs,
                QCoreApplication::translate("CommandService", "a pause lasts from 0 to %1 seconds")
                    .arg(MainCommandLine::kMaxPauseSeconds));
        return;
    }
    // Zero ends a pause instead of starting one. Otherwise the end is counted from the target's
    // clock: 5400 seconds at 10:00 gives 11:30.
    if (seconds == 0)
        m_target.Resume();
    else if (!m_target.PauseUntil(m_target.now().addSecs(seconds)))
        refuseTimerOff();
    Refresh();
}

void CommandService::PauseUntilTomorrow() {
    if (refuseWhileEnding())
        return;
    if (!m_target.PauseUntilTomorrow())
        refuseTimerOff();
    Refresh();
}

void CommandService::SetTimer(bool on) {
    if (refuseWhileEnding())
        return;
    m_target.SetTimer(on);
    Refresh();
}

// The queued call is bound to this object, so Qt drops it if the service is destroyed first.
void CommandService::Quit() {
    if (refuseWhileEnding())
        return;
    // After the answer: the end may ask the user about a failed save, and the caller waits
    // for the name to go instead.
    QMetaObject::invokeMethod(
        this, [this] { m_target.Quit(); }, Qt::QueuedConnection);
}

} // namespace kudora
