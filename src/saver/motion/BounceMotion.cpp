// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/motion/BounceMotion.h"

#include "saver/motion/SaverMotion.h"

namespace kudora {

void BounceMotion::Start(SaverMotion &motion) {
    motion.FitFont();
}

int BounceMotion::Step(SaverMotion &motion, double ticks) {
    Move(motion, ticks);
    return 0;
}

void BounceMotion::Move(SaverMotion &motion, double ticks) {
    motion.FitFont();
    motion.CycleColor(ticks);
    static constexpr int dx[] = {0, -1, 1, 1, -1};
    static constexpr int dy[] = {0, -1, -1, 1, 1};
    int direction = motion.direction();
    if (direction < 1 || direction > 4)
        return;
    SaverMotion::Label &label = motion.label();
    const double move = motion.distance(ticks);
    label.left += dx[direction] * move;
    label.top += dy[direction] * move;
    motion.KeepInReach();

    const double w = motion.formWidth();
    const double h = motion.formHeight();
    // A label still wider than the screen at 10 points swaps its side walls, so it sweeps to
    // and fro and every part of it is seen, instead of turning on the spot.
    const bool wide = label.width > w;
    const double leftWall = wide ? w - label.width : 0;
    const double rightWall = wide ? 0 : w - label.width;
    const double floor = h - label.height - kFloorTwips;
    const double left = label.left;
    const double top = label.top;
    switch (direction) {
    case 1:
        if (left <= leftWall)
            direction = 2;
        else if (top <= 0)
            direction = 4;
        break;
    case 2:
        if (left >= rightWall)
            direction = 1;
        else if (top <= 0)
            direction = 3;
        break;
    case 3:
        if (left >= rightWall)
            direction = 4;
        else if (top >= floor)
            direction = 2;
        break;
    case 4:
        if (left <= leftWall)
            direction = 3;
        else if (top >= floor)
            direction = 1;
        break;
    }
    motion.setDirection(direction);
}

} // namespace kudora
