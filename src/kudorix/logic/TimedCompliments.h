// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kudorix/logic/ComplimentTimer.h"

#include <QDateTime>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>

namespace kudora {

class QuietTimeProbe;
struct MainSettings;

// The compliments that come by themselves: the minute tick, the pause and the wait for a quiet
// minute. It says what the icon's tip and check mark show and when a compliment is due; the
// delivery picks it and decides where it goes.
class TimedCompliments : public QObject {
    Q_OBJECT
public:
    // The quiet-time probe, asked for when a quiet minute is first waited for (most users never
    // turn that on), and the clock. Takes up a pause the settings kept, if it still lies ahead.
    TimedCompliments(MainSettings &values, std::function<QuietTimeProbe &()> quietTimes,
                     std::function<QDateTime()> clock, QObject *parent = nullptr);

    // Where a timed compliment would appear, asked when a quiet minute is waited for.
    void SetScreenQuery(std::function<QRect()> screen) { m_screen = std::move(screen); }

    // Starts or stops the minute tick as "TimerOn" says, with a fresh count; says the tip.
    void Apply();
    // The timer turned on or off by the user: a pause ends when it changes.
    void SetOn(bool on);
    // One minute passed.
    void Tick();
    // Holds the timed compliments back until `until` (local time), while the timer is on.
    void Pause(const QDateTime &until);
    void PauseForAnHour();
    void PauseUntilTomorrow();
    void Resume();
    // The program ends: nothing more is due.
    void Stop();

    bool on() const;
    bool paused() const { return m_state.pause().isPaused(); }
    bool running() const { return m_timer.isActive(); }
    QString tip() const { return m_state.tip(); }
    // The pause in its stored form; empty when none.
    QString storedPause() const { return m_state.pause().StoredText(); }
    const ComplimentTimer &state() const { return m_state; }
    QTimer &timer() { return m_timer; }

signals:
    void tipChanged(const QString &tip);
    // The timer's check mark, after a change by the user.
    void checkedChanged(bool on);
    // A compliment is due.
    void due();

private:
    bool mustWait();

    MainSettings &m_values;
    std::function<QuietTimeProbe &()> m_quietTimes;
    std::function<QDateTime()> m_clock;
    ComplimentTimer m_state;
    QTimer m_timer;
    std::function<QRect()> m_screen;
    bool m_stopped = false;
};

} // namespace kudora
