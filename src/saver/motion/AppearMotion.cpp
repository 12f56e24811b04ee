// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/motion/AppearMotion.h"

#include "base/NumberText.h"
#include "saver/motion/SaverMotion.h"

#include <algorithm>

namespace kudora {

namespace {
// A fit that no random place passes gives up after this many draws.
constexpr int kMaxFitDraws = 1000;
} // namespace

int AppearMotion::Step(SaverMotion &motion, double) {
    return Move(motion);
}

int AppearMotion::Move(SaverMotion &motion) {
    SaverMotion::Label &label = motion.label();
    label.visible = false;
    motion.PlaceAtRandom();
    motion.FitFont();
    if (motion.randomColors()) {
        const double c1 = motion.NextRandom();
        const double c2 = motion.NextRandom();
        const double c3 = motion.NextRandom();
        label.color = QColor(int(RoundHalfEven(c1 * 255)), int(RoundHalfEven(c2 * 255)),
                             int(RoundHalfEven(c3 * 255)));
    }
    // Only the width is fitted. A label wider than the screen even at 10 points fits nowhere:
    // it then starts at the left edge instead of being drawn for ever.
    const int formWidth = motion.formWidth();
    if (label.width > formWidth) {
        label.left = 0;
    } else {
        for (int i = 0; label.left > formWidth - label.width; ++i) {
            if (i == kMaxFitDraws) {
                label.left = formWidth - label.width;
                break;
            }
            motion.PlaceAtRandom();
        }
    }
    label.visible = true;
    return Interval(motion.speed());
}

int AppearMotion::Interval(double speed) {
    const double value = std::clamp(speed, 1.0, 99.0);
    return int(RoundHalfEven((100 - value) * 100));
}

} // namespace kudora
