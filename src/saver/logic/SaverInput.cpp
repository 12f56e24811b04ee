// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/logic/SaverInput.h"

#include "base/NumberText.h"

namespace kudora {

bool SaverInput::MouseDown() {
    if (m_clickCount < kIgnoredClicks) {
        ++m_clickCount;
        return false;
    }
    return true;
}

bool SaverInput::MouseMove(double secondsOfDay) {
    const bool close = ++m_moveCount == kMovesToClose;
    if (m_moveStamp == 0) {
        const int stamp = int(RoundHalfEven(secondsOfDay)) % kSecondsPerDay;
        // A window opened exactly at midnight would read as none; one second later is the same.
        m_moveStamp = stamp == 0 ? 1 : stamp;
    } else {
        double elapsed = secondsOfDay - m_moveStamp;
        // Across midnight the time of day starts again at 0: count on from the day before. A
        // move just after a stamp that was rounded up reads a little earlier, not a day later.
        if (elapsed < -kSecondsPerDay / 2.0)
            elapsed += kSecondsPerDay;
        if (elapsed > kWindowSeconds) {
            m_moveStamp = 0;
            m_moveCount = 0;
        }
    }
    return close;
}

} // namespace kudora
