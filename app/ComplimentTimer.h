#pragma once

#include <QString>

namespace kudora {

// Timed compliments: a one-minute tick that counts minutes and says when a compliment is due.
// The window owns the real timer and feeds the ticks in.
class ComplimentTimer {
public:
    static constexpr int kIntervalMs = 60000;

    // Starts (count 0) or stops the minute tick; returns the tray tip for the new state.
    QString Apply(bool timerOn);
    // One minute passed: true when a compliment is due now, and the count starts again.
    // `timerMinutes` must be a whole number text ("10", "2.5"); anything else counts as 10.
    bool Tick(const QString &timerMinutes);

    bool enabled() const { return m_enabled; }
    int interval() const { return m_enabled ? kIntervalMs : 0; }
    int minuteCount() const { return m_minuteCount; }
    QString tip() const { return TipFor(m_enabled); }

    static QString TipFor(bool on);
    // The minutes a text stands for, as the tick judges it.
    static double MinutesOf(const QString &timerMinutes);

private:
    bool m_enabled = false;
    int m_minuteCount = 0; // not 16-bit: a hand-stored value above 32767 still fires
};

} // namespace kudora
