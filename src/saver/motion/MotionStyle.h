// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SaverStyles.h"

#include <memory>

namespace kudora {

class SaverMotion;

// How one style moves the compliment: its part of the load step and the step of each tick,
// over the label, screen and helpers that SaverMotion holds for every style.
class MotionStyle {
public:
    virtual ~MotionStyle() = default;
    // The end of the load step, once the label is placed.
    virtual void Start(SaverMotion &) {}
    // One tick, or the part `ticks` of one (or more). Returns the motion timer's next interval
    // in ms for a style that keeps its own pace; 0 keeps the interval.
    virtual int Step(SaverMotion &motion, double ticks) = 0;
};

// The motion of a style: one maker for each style of SaverStyles().
std::unique_ptr<MotionStyle> MakeMotionStyle(SaverStyle style);

} // namespace kudora
