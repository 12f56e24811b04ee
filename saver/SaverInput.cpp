#include "SaverInput.h"

namespace kudora {

bool SaverInput::MouseDown() {
    if (m_clickCount < kIgnoredClicks) {
        ++m_clickCount;
        return false;
    }
    return true;
}

bool SaverInput::MouseMove(int secondsOfDay) {
    const bool close = ++m_moveCount == kMovesToClose;
    if (m_moveStamp == 0) {
        // A window opened exactly at midnight would read as none; one second later is the same.
        m_moveStamp = secondsOfDay == 0 ? 1 : secondsOfDay;
    } else {
        int elapsed = secondsOfDay - m_moveStamp;
        // Across midnight the time of day starts again at 0: count on from the day before.
        if (elapsed < 0)
            elapsed += kSecondsPerDay;
        if (elapsed > kWindowSeconds) {
            m_moveStamp = 0;
            m_moveCount = 0;
        }
    }
    return close;
}

} // namespace kudora
