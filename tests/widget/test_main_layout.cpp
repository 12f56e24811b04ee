// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window lays itself out and wears the stored font.
#include "base/NumberText.h"
#include "kudorix/logic/MainLayout.h"
#include "kudorix/ui/StoredFont.h"
#include "settings/MainSettings.h"

#include <QTest>

using namespace kudora;

// Checks two calculations that need no window: MainLayout::For, which turns a window size in twips
// into the places of the controls, and StoredFont::Apply, which lays stored settings over a design
// font and colour. Both take plain values and return a result, so the tests only compare numbers
// and fonts, and share no state.
class TestMainLayout : public QObject {
    Q_OBJECT
private slots:
    void layoutAtTheMinimumIsTheDesign() {
        const MainLayout layout = MainLayout::For(5535, 2505);
        // Rounded, because the ratios do not hit whole twips: 5535 * 0.97832 is 5415.0012 and 2505
        // * 0.52695 is 1320.00975.
        QCOMPARE(RoundHalfEven(layout.textHeight), 795.0);
        QCOMPARE(RoundHalfEven(layout.textWidth), 5415.0);
        QCOMPARE(RoundHalfEven(layout.buttonsTop), 1320.0);
    }

    void layoutSnapsToTheMinimumAndScales_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("outWidth");
        QTest::addColumn<double>("outHeight");
        QTest::newRow("too small") << 3000.0 << 1000.0 << 5535.0 << 2505.0;
        // Each side is raised to its minimum alone: the width goes from 4000 to 5535 while the
        // height stays 4000.
        QTest::newRow("narrow only") << 4000.0 << 4000.0 << 5535.0 << 4000.0;
        QTest::newRow("maximised") << 28800.0 << 16200.0 << 28800.0 << 16200.0;
    }
    void layoutSnapsToTheMinimumAndScales() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, outWidth);
        QFETCH(double, outHeight);
        const MainLayout layout = MainLayout::For(width, height);
        QCOMPARE(layout.width, outWidth);
        QCOMPARE(layout.height, outHeight);
        // The ratios apply to the size after the snap, so a width of 3000 gives 5535 * 0.97832.
        QCOMPARE(layout.textWidth, outWidth * 0.97832);
        QCOMPARE(layout.buttonsTop, outHeight * 0.52695);
    }

    void storedFontOverTheDesign() {
        const QFont design = StoredFont::DesignFont();
        QCOMPARE(design.pointSizeF(), 9.75);
        QVERIFY(design.bold());
        MainSettings empty;
        StoredFont kept = StoredFont::Apply(empty, design, Qt::black);
        QCOMPARE(kept.font, design);
        QCOMPARE(kept.color, QColor(Qt::black));

        MainSettings stored;
        stored.FontName = "DejaVu Serif";
        stored.FontSize = "14";
        stored.FontBold = "False";
        stored.FontItalic = "true";
        stored.FontUnderLine = "True";
        stored.FontStrikethru = "nonsense"; // unreadable: the design's value stays
        // The lowest byte is red and the third is blue: 16711680 is 255 * 65536, hence pure blue
        // below.
        stored.ForeColor = "16711680";
        const StoredFont applied = StoredFont::Apply(stored, design, Qt::black);
        QCOMPARE(applied.font.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(applied.font.pointSizeF(), 14.0);
        QVERIFY(!applied.font.bold());
        QVERIFY(applied.font.italic());
        QVERIFY(applied.font.underline());
        QVERIFY(!applied.font.strikeOut());
        QCOMPARE(applied.color, QColor(0, 0, 255));

        // A size that is no number and a negative colour each fall back to the value passed in.
        MainSettings junk;
        junk.FontSize = "huge";
        junk.ForeColor = "-5";
        const StoredFont safe = StoredFont::Apply(junk, design, Qt::black);
        QCOMPARE(safe.font.pointSizeF(), 9.75);
        QCOMPARE(safe.color, QColor(Qt::black));
    }
};

QTEST_GUILESS_MAIN(TestMainLayout)
#include "test_main_layout.moc"
