// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/motion/ColorCycle.h"

namespace kudora {

// Each call moves one component by one and changes state in the call that reaches an end, so no
// colour comes twice in a row.
QColor ColorCycle::Step() {
    switch (m_state) {
    case State::AddGreen:
        if (++m_green > 254)
            m_state = State::SubtractRed;
        break;
    case State::SubtractRed:
        // Red stops at 1, not 0: 254 calls down from 255.
        if (--m_red < 2)
            m_state = State::AddBlue;
        break;
    case State::AddBlue:
        if (++m_blue > 254)
            m_state = State::SubtractGreen;
        break;
    case State::SubtractGreen:
        if (--m_green < 2)
            m_state = State::AddRed;
        break;
    case State::AddRed:
        if (++m_red > 254)
            m_state = State::SubtractBlue;
        break;
    case State::SubtractBlue:
        // Blue back at 1 restores the starting 255, 1, 1.
        if (--m_blue < 2)
            m_state = State::AddGreen;
        break;
    }
    return color();
}

} // namespace kudora
