// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TwipsGeometry.h"

#include "base/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kudora {

// Turns places designed in twips into pixel geometry that grows with the form's text.
// FormFontPoints gives the text size, ScreenTwipsPerPixel scales by it, and TwipsRect applies the
// result. Fitting reads size hints, so a widget needs its final font first.
double FormFontPoints() {
    const QFont desktop = QGuiApplication::font();
    double points = desktop.pointSizeF();
    if (points <= 0.0 && desktop.pixelSize() > 0) { // a desktop font given in pixels
        const QScreen *screen = QGuiApplication::primaryScreen();
        // A point is 1/72 inch: 16 pixels at 96 DPI are 16 * 72 / 96 = 12 points.
        points = desktop.pixelSize() * 72.0 / (screen ? screen->logicalDotsPerInchY() : 96.0);
    }
    return qMax(points, kFormFontPoints);
}

void UseFormFont(QWidget *form) {
    QFont font = form->font();
    font.setPointSizeF(FormFontPoints());
    form->setFont(font);
}

double ScreenTwipsPerPixel(const QWidget *widget) {
    const QScreen *screen =
        widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const double twipsPerPixel = TwipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
    // With 12-point text at 96 DPI this is 15 * 8 / 12 = 10, so 1500 twips take 150 pixels, not
    // 100.
    return twipsPerPixel * kFormFontPoints / FormFontPoints();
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
    // The left edge stays, so the extra width goes to the right.
    rect.setWidth(qMax(rect.width(), widget->sizeHint().width()));
    return rect;
}

} // namespace kudora

namespace kudora {

void FitCaption(QWidget *widget, QRect place, int slack) {
    QFont font = widget->font();
    const double smallest = FormFontPoints() * 7.0 / kFormFontPoints;
    while (widget->sizeHint().width() > place.width() + slack && font.pointSizeF() > smallest) {
        // qMax makes the last step land on the smallest size, which ends the loop even if the
        // caption is still too wide.
        font.setPointSizeF(qMax(smallest, font.pointSizeF() - 0.5));
        widget->setFont(font);
    }
    // The hint is read again after shrinking. For a 100-pixel place with slack 20, a hint of 110
    // gives 110, 130 gives 120 and 80 keeps 100.
    place.setWidth(qMax(place.width(), qMin(widget->sizeHint().width(), place.width() + slack)));
    widget->setGeometry(place);
}

} // namespace kudora
