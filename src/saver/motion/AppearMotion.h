// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saver/motion/MotionStyle.h"

namespace kudora {

// "Appear": gone, then shown again at a random place where it fits across, perhaps in a random
// colour, at a pace of its own that the speed sets.
class AppearMotion : public MotionStyle {
public:
    int Step(SaverMotion &motion, double ticks) override;
    // One step on any motion, whatever style it is in; returns the interval until the next.
    static int Move(SaverMotion &motion);
    // (100 - Speed) x 100 ms; a Speed outside 1 to 99 counts as the nearest of them.
    static int Interval(double speed);
};

} // namespace kudora
