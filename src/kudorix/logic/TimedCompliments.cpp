// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/TimedCompliments.h"

#include "kudorix/ui/KudorixServices.h"
#include "platform/ComplimentNotifier.h"
#include "platform/QuietTimeProbe.h"
#include "settings/MainSettings.h"

#include <cstdio>

namespace kudora {

TimedCompliments::TimedCompliments(MainSettings &values, KudorixServices &services, QObject *parent)
    : QObject(parent), m_values(values), m_services(services) {
    m_timer.setObjectName(QStringLiteral("Timer1"));
    connect(&m_timer, &QTimer::timeout, this, &TimedCompliments::Tick);
    m_state.RestorePause(m_values.PausedUntil, m_services.now());
}

bool TimedCompliments::on() const {
    return m_values.TimerOn;
}

void TimedCompliments::Apply() {
    m_state.Apply(m_values.TimerOn);
    if (m_state.enabled() && !m_stopped)
        m_timer.start(ComplimentTimer::kIntervalMs);
    else
        m_timer.stop();
    emit tipChanged(m_state.tip());
}

void TimedCompliments::SetOn(bool on) {
    if (m_values.TimerOn != on)
        m_state.Resume();
    m_values.TimerOn = on;
    emit checkedChanged(on);
    Apply();
}

bool TimedCompliments::mustWait() {
    if (!m_values.WaitWhileFullScreen)
        return false;
    return m_services.quietTimes().ShouldWait(m_screen ? m_screen() : QRect());
}

void TimedCompliments::Tick() {
    if (m_stopped)
        return;
    switch (
        m_state.Advance(m_values.TimerMinutes, m_services.now(), [this] { return mustWait(); })) {
    case ComplimentTimer::Outcome::Nothing:
        break;
    case ComplimentTimer::Outcome::PauseEnded:
        emit tipChanged(m_state.tip());
        break;
    case ComplimentTimer::Outcome::Due:
        if (m_values.TimedAsNotification)
            emit dueAsNotification();
        else
            emit dueInWindow();
        break;
    }
}

void TimedCompliments::Pause(const QDateTime &until) {
    if (!m_values.TimerOn)
        return;
    m_state.Pause(until);
    emit tipChanged(m_state.tip());
}

void TimedCompliments::PauseForAnHour() {
    Pause(TimerPause::ForAnHour(m_services.now()));
}

void TimedCompliments::PauseUntilTomorrow() {
    Pause(TimerPause::UntilTomorrow(m_services.now()));
}

void TimedCompliments::Resume() {
    m_state.Resume();
    emit tipChanged(m_state.tip());
}

void TimedCompliments::Notify(const QString &compliment, bool alsoInWindow) {
    connectNotifier();
    m_notifyingAlsoInWindow = alsoInWindow;
    m_services.notifier().Show(compliment);
}

void TimedCompliments::connectNotifier() {
    if (m_notifierConnected)
        return;
    m_notifierConnected = true;
    ComplimentNotifier &notifier = m_services.notifier();
    connect(&notifier, &ComplimentNotifier::anotherOne, this, [this] {
        if (!m_stopped)
            emit anotherOneWanted();
    });
    connect(&notifier, &ComplimentNotifier::opened, this, [this] {
        if (!m_stopped)
            emit notificationOpened();
    });
    connect(&notifier, &ComplimentNotifier::failed, this, &TimedCompliments::onNotifyFailed);
}

void TimedCompliments::onNotifyFailed(const QString &reason) {
    if (m_stopped || m_notifyingAlsoInWindow)
        return;
    if (!m_notifyFailureReported) {
        m_notifyFailureReported = true;
        std::fprintf(stderr,
                     "kudorix: no desktop notification service answers (%s); timed "
                     "compliments appear in the window instead.\n",
                     qPrintable(reason));
    }
    // The compliment has been picked: the window shows it, as a timed compliment always did.
    emit windowWanted();
}

void TimedCompliments::Stop() {
    m_stopped = true;
    m_timer.stop();
}

} // namespace kudora
