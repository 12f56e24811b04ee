// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/TimedCompliments.h"

#include "platform/QuietTimeProbe.h"
#include "settings/MainSettings.h"

namespace kudora {

// Turns the ticks of m_timer into signals: Tick hands the interval, the clock and the quiet check
// to m_state, and its outcome becomes due or tipChanged. The constructor takes up a stored pause
// but starts no timer; that needs Apply. The on/off choice lives in the shared MainSettings, which
// SetOn writes before it calls Apply.
TimedCompliments::TimedCompliments(MainSettings &values,
                                   std::function<QuietTimeProbe &()> quietTimes,
                                   std::function<QDateTime()> clock, QObject *parent)
    : QObject(parent), m_values(values), m_quietTimes(std::move(quietTimes)),
      m_clock(std::move(clock)) {
    m_timer.setObjectName(QStringLiteral("Timer1"));
    connect(&m_timer, &QTimer::timeout, this, &TimedCompliments::Tick);
    m_state.RestorePause(m_values.PausedUntil, m_clock());
}

bool TimedCompliments::on() const {
    return m_values.TimerOn;
}

void TimedCompliments::Apply() {
    m_state.Apply(m_values.TimerOn);
    // Once stopped, a later Apply still updates the state and the tip but cannot start the ticks
    // again.
    if (m_state.enabled() && !m_stopped)
        m_timer.start(ComplimentTimer::kIntervalMs);
    else
        m_timer.stop();
    emit tipChanged(m_state.tip());
}

void TimedCompliments::SetOn(bool on) {
    // Compared before the setting is overwritten, so setting the same value again leaves a running
    // pause alone.
    if (m_values.TimerOn != on)
        m_state.Resume();
    m_values.TimerOn = on;
    emit checkedChanged(on);
    Apply();
}

bool TimedCompliments::mustWait() {
    // With the setting off, the probe is not even asked for.
    if (!m_values.WaitWhileFullScreen)
        return false;
    // Without a screen query the probe gets an empty rectangle.
    return m_quietTimes().ShouldWait(m_screen ? m_screen() : QRect());
}

void TimedCompliments::Tick() {
    // Tick is public, so stopping the timer alone would not hold back a direct call.
    if (m_stopped)
        return;
    switch (m_state.Advance(m_values.TimerMinutes, m_clock(), [this] { return mustWait(); })) {
    case ComplimentTimer::Outcome::Nothing:
        break;
    case ComplimentTimer::Outcome::PauseEnded:
        emit tipChanged(m_state.tip());
        break;
    case ComplimentTimer::Outcome::Due:
        emit due();
        break;
    }
}

void TimedCompliments::Pause(const QDateTime &until) {
    // With the timer off, the request is dropped and the tip stays as it is.
    if (!m_values.TimerOn)
        return;
    m_state.Pause(until);
    emit tipChanged(m_state.tip());
}

void TimedCompliments::PauseForAnHour() {
    Pause(TimerPause::ForAnHour(m_clock()));
}

void TimedCompliments::PauseUntilTomorrow() {
    Pause(TimerPause::UntilTomorrow(m_clock()));
}

void TimedCompliments::Resume() {
    m_state.Resume();
    emit tipChanged(m_state.tip());
}

void TimedCompliments::Stop() {
    m_stopped = true;
    m_timer.stop();
}

} // namespace kudora
