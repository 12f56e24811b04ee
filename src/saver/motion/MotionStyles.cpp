// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/motion/AppearMotion.h"
#include "saver/motion/BounceMotion.h"
#include "saver/motion/MotionStyle.h"
#include "saver/motion/ScrollMotion.h"

namespace kudora {

std::unique_ptr<MotionStyle> MakeMotionStyle(SaverStyle style) {
    // No default: a style without its maker is a warning here.
    switch (style) {
    case SaverStyle::Bounce:
        return std::make_unique<BounceMotion>();
    case SaverStyle::Appear:
        return std::make_unique<AppearMotion>();
    case SaverStyle::Scroll:
        return std::make_unique<ScrollMotion>();
    }
    return std::make_unique<BounceMotion>();
}

} // namespace kudora
