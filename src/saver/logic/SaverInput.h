// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kudora {

// Which input ends the saver: any key; the fourth mouse press; the 50th mouse move within a
// counting window that a move opens and the first move more than 10 seconds later closes.
class SaverInput {
public:
    static constexpr int kIgnoredClicks = 3;
    static constexpr int kMovesToClose = 50;
    static constexpr int kWindowSeconds = 10;
    static constexpr int kSecondsPerDay = 86400;

    bool KeyDown() { return true; }
    bool MouseDown();
    // `secondsOfDay`: the time of day in seconds (0 at midnight). The stamp that opens a
    // counting window is rounded to a whole second; the time it is compared with is not.
    bool MouseMove(double secondsOfDay);

    int clickCount() const { return m_clickCount; }
    int moveCount() const { return m_moveCount; }
    int moveStamp() const { return m_moveStamp; }

private:
    int m_clickCount = 0;
    int m_moveCount = 0;
    int m_moveStamp = 0; // 0: no counting window open
};

} // namespace kudora
