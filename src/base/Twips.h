// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kudora {

// A twip is 1/1440 inch; windows are laid out in twips and drawn in pixels.
inline constexpr double kTwipsPerInch = 1440.0;

double TwipsPerPixel(double dotsPerInch);

// Rounded to the nearest pixel, halves to even.
int TwipsToPixels(double twips, double twipsPerPixel);
double PixelsToTwips(int pixels, double twipsPerPixel);

} // namespace kudora
