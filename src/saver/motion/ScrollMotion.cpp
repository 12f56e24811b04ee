// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/motion/ScrollMotion.h"

#include "base/NumberText.h"
#include "saver/motion/SaverMotion.h"

namespace kudora {

// Moves the label left by the distance the ticks give and brings it back at the right edge;
// returning 0 keeps the timer's interval.
int ScrollMotion::Step(SaverMotion &motion, double ticks) {
    Move(motion, ticks);
    return 0;
}

void ScrollMotion::Move(SaverMotion &motion, double ticks) {
    SaverMotion::Label &label = motion.label();
    label.left -= motion.distance(ticks);
    motion.KeepInReach();
    motion.CycleColor(ticks);
    // A label 300 wide wraps once left reaches -300, its right edge then at 0.
    if (label.left <= -label.width) {
        label.left = motion.formWidth();
        label.top = RoundHalfEven(motion.NextRandom() * motion.formHeight());
    }
}

} // namespace kudora
