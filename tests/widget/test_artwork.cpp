// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/AboutBox.h"
#include "widgets/Artwork.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTest>

using namespace kudora;

namespace {
// The mean lightness (0 to 255) of the opaque pixels.
int meanLightness(const QImage &image) {
    qint64 sum = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255) {
                sum += c.lightness();
                ++count;
            }
        }
    return count ? int(sum / count) : -1;
}

void usePalette(const QColor &window) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    QApplication::setPalette(palette);
}
} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    // The banner blends in with the window around it: a light one on a light palette, a dark one
    // on a dark palette, and its name stands out from its sky on either.
    void bannerFollowsPalette_data() {
        QTest::addColumn<QColor>("window");
        QTest::newRow("light") << QColor(239, 239, 239);
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("dark") << QColor(43, 43, 43);
        QTest::newRow("black") << QColor(Qt::black);
        QTest::newRow("dark blue") << QColor(20, 30, 60);
    }
    void bannerFollowsPalette() {
        QFETCH(QColor, window);
        usePalette(window);

        const QImage banner = BannerPixmap().toImage();
        const int lightness = meanLightness(banner);
        QVERIFY(lightness >= 0);
        const bool darkWindow = window.lightness() < 128;
        QCOMPARE(lightness < 128, darkWindow);

        // The name: the pixels furthest from the sky's lightness, along the banner's middle.
        int darkest = 255, lightest = 0;
        for (int x = 100; x < 212; ++x) {
            const int l = banner.pixelColor(x, banner.height() / 2).lightness();
            darkest = qMin(darkest, l);
            lightest = qMax(lightest, l);
        }
        QVERIFY2(lightest - darkest > 100, "the name does not stand out from the sky");
    }

    // A window made under a dark palette carries the dark banner.
    void aboutBoxOnDarkPalette() {
        for (const bool dark : {true, false}) {
            usePalette(dark ? QColor(43, 43, 43) : QColor(239, 239, 239));
            AboutBox box;
            const auto *banner = box.findChild<QLabel *>(QStringLiteral("Image1"));
            QVERIFY(banner);
            QCOMPARE(meanLightness(banner->pixmap().toImage()) < 128, dark);
        }
    }
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
