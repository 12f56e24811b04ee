// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace kudora {

// The font size the forms were designed for.
inline constexpr double kFormFontPoints = 8.0;

// The forms' text size: the desktop's default font size where it is larger than the design's,
// else the design's.
double FormFontPoints();
// Gives a form and all its controls its font at FormFontPoints.
void UseFormFont(QWidget *form);

// Twips per pixel for the forms: the screen's (15 at 96 DPI), smaller in the ratio of
// FormFontPoints to the design's, so that a form grows with its text as it would on a screen
// of higher resolution. The saver's full-screen motion measures the screen with TwipsPerPixel.
double ScreenTwipsPerPixel(const QWidget *widget = nullptr);
QRect TwipsRect(double left, double top, double width, double height, double twipsPerPixel);
void PlaceInTwips(QWidget *widget, double left, double top, double width, double height);
// The designed place, widened where this desktop's font needs more room for the caption.
QRect TwipsRectFitting(const QWidget *widget, double left, double top, double width, double height,
                       double twipsPerPixel);
// Makes a caption fit its designed place: first wider, by up to `slack` pixels where the form
// has room, then in a smaller font (down to 7/8 of the form font), so no caption is cut off.
void FitCaption(QWidget *widget, QRect place, int slack = 0);

} // namespace kudora
