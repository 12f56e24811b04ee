// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saver/motion/MotionStyle.h"

namespace kudora {

// "Bounce": diagonally, off the sides and the top of the screen and off a floor above its
// bottom edge, at the display's frame rate.
class BounceMotion : public MotionStyle {
public:
    // The floor lies this far above the bottom edge of the screen.
    static constexpr double kFloorTwips = 680;

    void Start(SaverMotion &motion) override;
    int Step(SaverMotion &motion, double ticks) override;
    // One step on any motion, whatever style it is in.
    static void Move(SaverMotion &motion, double ticks);
};

} // namespace kudora
