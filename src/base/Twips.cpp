// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Twips.h"

#include "base/NumberText.h"

namespace kudora {

// Converts between twips and pixels through one ratio, twips per pixel, which falls back to 15
// (1440 / 96) when the resolution is zero or negative.
double TwipsPerPixel(double dotsPerInch) {
    return dotsPerInch > 0.0 ? kTwipsPerInch / dotsPerInch : 15.0;
}

int TwipsToPixels(double twips, double twipsPerPixel) {
    return static_cast<int>(RoundHalfEven(twips / twipsPerPixel));
}

double PixelsToTwips(int pixels, double twipsPerPixel) {
    return pixels * twipsPerPixel;
}

} // namespace kudora
