// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwipsGeometry.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kudora {

double ScreenTwipsPerPixel(const QWidget *widget) {
    // Falls back from the widget's own screen to the primary one, and to 96 DPI when there is no
    // screen at all.
    const QScreen *screen =
        widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return TwipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
}

QRect TwipsRect(double left, double top, double width, double height, double twipsPerPixel) {
    return {TwipsToPixels(left, twipsPerPixel), TwipsToPixels(top, twipsPerPixel),
            TwipsToPixels(width, twipsPerPixel), TwipsToPixels(height, twipsPerPixel)};
}

void PlaceInTwips(QWidget *widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsRect(left, top, width, height, ScreenTwipsPerPixel(widget)));
}

} // namespace kudora

namespace kudora {

QRect TwipsRectFitting(const QWidget *widget, double left, double top, double width, double height,
                       double twipsPerPixel) {
    QRect rect = TwipsRect(left, top, width, height, twipsPerPixel);
    // Only the width grows, and to the right: left, top and height keep their designed values.
    rect.setWidth(qMax(rect.width(), widget->sizeHint().width()));
    return rect;
}

} // namespace kudora

namespace kudora {

void FitCaption(QWidget *widget, QRect place, int slack) {
    QFont font = widget->font();
    // The font shrinks only when the slack is not enough, by half a point a step: from 8 points
    // there are at most two steps, 7.5 and 7. A font set in pixels reports -1 points and is left
    // alone.
    while (widget->sizeHint().width() > place.width() + slack && font.pointSizeF() > 7.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        widget->setFont(font);
    }
    // Takes no more of the slack than the caption needs. For a place 100 wide with slack 10, a
    // caption of 106 gets 106, one of 130 gets 110, and one of 80 keeps 100.
    place.setWidth(qMax(place.width(), qMin(widget->sizeHint().width(), place.width() + slack)));
    widget->setGeometry(place);
}

} // namespace kudora
