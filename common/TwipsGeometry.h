// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace kudora {

// Places controls given in twips, with the screen's twips per pixel (15 at 96 DPI).
double ScreenTwipsPerPixel(const QWidget *widget = nullptr);
QRect TwipsRect(double left, double top, double width, double height, double twipsPerPixel);
void PlaceInTwips(QWidget *widget, double left, double top, double width, double height);
// The designed place, widened where this desktop's font needs more room for the caption.
QRect TwipsRectFitting(const QWidget *widget, double left, double top, double width, double height,
                       double twipsPerPixel);
// Makes a caption fit its designed place: first wider, by up to `slack` pixels where the form
// has room, then in a smaller font (down to 7 points), so no caption is cut off.
void FitCaption(QWidget *widget, QRect place, int slack = 0);

// The font size the forms were designed for; larger desktop fonts would clip captions.
inline constexpr double kFormFontPoints = 8.0;

} // namespace kudora
