// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws "KDPreview.bmp", the still picture shown in a settings dialog's little preview box:
// a compliment in the saver's colours over a black screen.   make_preview OUTPUT.bmp
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    // The size of the preview box in the usual settings dialogs.
    QImage image(152, 112, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QSvgRenderer icon(QString::fromLocal8Bit(argv[2]));
    icon.render(&painter, QRectF(60, 14, 32, 32));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(QRect(0, 54, 152, 16), Qt::AlignCenter, QStringLiteral("Your smile"));
    painter.setPen(QColor(255, 160, 1));
    painter.drawText(QRect(0, 70, 152, 16), Qt::AlignCenter, QStringLiteral("lights up"));
    painter.setPen(QColor(200, 255, 1));
    painter.drawText(QRect(0, 86, 152, 16), Qt::AlignCenter, QStringLiteral("the room."));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "BMP") ? 0 : 1;
}
