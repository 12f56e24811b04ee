// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/MinuteTick.h"
#include "kudorix/logic/TimerPause.h"

#include <QString>
#include <functional>

namespace kudora {

// Timed compliments: a one-minute tick that counts minutes and says when a compliment is due.
// TimedCompliments owns the real timer and feeds the ticks in, with the time of day.
class ComplimentTimer {
public:
    static constexpr int kIntervalMs = kMinuteTickMs;

    // Starts (count 0) or stops the minute tick; returns the tray tip for the new state. A
    // pause stays as it is.
    QString Apply(bool timerOn);
    // One minute passed: true when a compliment is due now, every `minutes` (2.5 counts
    // three ticks), and the count starts again.
    bool Tick(double minutes);

    // What a minute's tick calls for once pauses and quiet times are counted.
    enum class Outcome { Nothing, PauseEnded, Due };
    // A tick at `now`: a pause whose time has come ends (the count starts again); while paused
    // nothing is due. A compliment that is due while `mustWait` says so waits, asking again
    // each minute, and is due at the first minute it does not.
    Outcome Advance(double minutes, const QDateTime &now,
                    const std::function<bool()> &mustWait = {});
    void Pause(const QDateTime &until);
    // The pause a store kept (TimerPause::StoredText), if it still lies ahead of `now`.
    void RestorePause(const QString &stored, const QDateTime &now);
    void Resume() { m_pause.End(); }
    const TimerPause &pause() const { return m_pause; }
    // A compliment is due and waits for a quiet moment.
    bool waiting() const { return m_waiting; }

    bool enabled() const { return m_enabled; }
    int interval() const { return m_enabled ? kIntervalMs : 0; }
    int minuteCount() const { return m_minuteCount; }
    QString tip() const;

    static QString TipFor(bool on);

private:
    bool m_enabled = false;
    int m_minuteCount = 0; // not 16-bit: a hand-stored value above 32767 still fires
    TimerPause m_pause;
    bool m_waiting = false;
};

} // namespace kudora
