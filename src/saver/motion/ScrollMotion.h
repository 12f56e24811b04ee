// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saver/motion/MotionStyle.h"

namespace kudora {

// "Scroll": from right to left, in again from the right edge at a new height once wholly off
// the screen, at the display's frame rate.
class ScrollMotion : public MotionStyle {
public:
    int Step(SaverMotion &motion, double ticks) override;
    // One step on any motion, whatever style it is in.
    static void Move(SaverMotion &motion, double ticks);
};

} // namespace kudora
