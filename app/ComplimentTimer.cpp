/*
 * Counts minute ticks against a limit reread from text on each enabled tick, so a changed limit
 * applies mid-count.
 */
#include "ComplimentTimer.h"

#include "NumberText.h"

namespace kudora {

QString ComplimentTimer::TipFor(bool on) {
    return on ? QStringLiteral("Kudora Timer On") : QStringLiteral("Kudora Timer Off");
}

double ComplimentTimer::MinutesOf(const QString &timerMinutes) {
    return StrictNumber(timerMinutes).value_or(10.0);
}

QString ComplimentTimer::Apply(bool timerOn) {
    m_enabled = timerOn;
    if (timerOn)
        m_minuteCount = 0;
    return TipFor(timerOn);
}

bool ComplimentTimer::Tick(const QString &timerMinutes) {
    if (!m_enabled)
        return false;
    ++m_minuteCount;
    // With 2.5 the third tick is due: 2.5 > 2 still waits, 2.5 > 3 does not.
    if (MinutesOf(timerMinutes) > m_minuteCount)
        return false;
    m_minuteCount = 0;
    return true;
}

} // namespace kudora
