// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace kudora {

// The saver's cycling text colour: six states that each move one component by one, red to
// yellow, green, cyan, blue, magenta and back to red in 1524 steps. It lives as long as the
// process, so a second saver run continues where the first stopped.
class ColorCycle {
public:
    enum class State { AddGreen, SubtractRed, AddBlue, SubtractGreen, AddRed, SubtractBlue };

    // One step; returns the new colour.
    QColor Step();
    QColor color() const { return QColor(m_red, m_green, m_blue); }
    int red() const { return m_red; }
    int green() const { return m_green; }
    int blue() const { return m_blue; }
    State state() const { return m_state; }

private:
    int m_red = 255;
    int m_green = 1;
    int m_blue = 1;
    State m_state = State::AddGreen;
};

} // namespace kudora
