// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/ComplimentTimer.h"

#include <QCoreApplication>

#include "base/NumberText.h"

namespace kudora {

// Turns one-minute ticks into the decision whether a compliment is due. Apply switches the count
// on or off; Advance first settles a pause, then counts through Tick, then lets the caller's
// condition hold a due compliment back. The waiting flag carries that one over to later ticks.
QString ComplimentTimer::TipFor(bool on) {
    return on ? QCoreApplication::translate("ComplimentTimer", "Kudora Timer On")
              : QCoreApplication::translate("ComplimentTimer", "Kudora Timer Off");
}

QString ComplimentTimer::tip() const {
    return m_enabled && m_pause.isPaused() ? m_pause.Tip() : TipFor(m_enabled);
}

QString ComplimentTimer::Apply(bool timerOn) {
    m_enabled = timerOn;
    if (timerOn)
        m_minuteCount = 0;
    else
        m_waiting = false;
    return tip();
}

void ComplimentTimer::Pause(const QDateTime &until) {
    m_pause.Start(until);
    m_waiting = false;
}

void ComplimentTimer::RestorePause(const QString &stored, const QDateTime &now) {
    m_pause.Restore(stored, now);
    m_waiting = false;
}

ComplimentTimer::Outcome ComplimentTimer::Advance(double minutes, const QDateTime &now,
                                                  const std::function<bool()> &mustWait) {
    if (!m_enabled)
        return Outcome::Nothing;
    if (m_pause.Expire(now)) {
        m_minuteCount = 0;
        return Outcome::PauseEnded;
    }
    if (m_pause.isPaused())
        return Outcome::Nothing;
    // While a compliment waits, Tick is skipped, so the count stays at 0 until the waiting one is
    // given.
    if (!m_waiting && !Tick(minutes))
        return Outcome::Nothing;
    // An empty function is no reason to wait: the compliment is due at once.
    m_waiting = mustWait && mustWait();
    return m_waiting ? Outcome::Nothing : Outcome::Due;
}

bool ComplimentTimer::Tick(double minutes) {
    if (!m_enabled)
        return false;
    ++m_minuteCount;
    // Compared after counting, so a value of 1 or less, even 0, fires at each tick.
    if (minutes > m_minuteCount)
        return false;
    m_minuteCount = 0;
    return true;
}

} // namespace kudora
