#pragma once

#include <QRect>

class QWidget;

namespace kudora {

// Places controls given in twips, with the screen's twips per pixel (15 at 96 DPI).
double ScreenTwipsPerPixel(const QWidget *widget = nullptr);
QRect TwipsRect(double left, double top, double width, double height, double twipsPerPixel);
void PlaceInTwips(QWidget *widget, double left, double top, double width, double height);

} // namespace kudora
