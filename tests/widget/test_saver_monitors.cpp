// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saver on a desktop of two monitors side by side: every monitor is covered, and the
// compliment moves, and is drawn, on the primary one only.
#include "saver/logic/SaverCore.h"
#include "saver/logic/SaverServices.h"
#include "saver/ui/SaverWindow.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>

using namespace kudora;

// Steps the saver by hand through 400 frames for every way of moving the compliment, on the two
// offscreen monitors that main() sets up. Every frame checks the rectangle the saver reports as
// drawn; every fortieth also searches a picture of the whole window for text on the second
// monitor. The settings and a database with one compliment are written before the saver is made.
class TestSaverMonitors : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    static void put(const QString &key, const QString &value) {
        SettingsStore().WriteSetting("Kudorix", "Saver", key, value);
    }

private slots:
    void initTestCase() {
        // Fails, and with it the whole run, if the platform did not take the configuration from
        // main().
        QCOMPARE(QGuiApplication::screens().size(), 2);
        const QString folder = m_env.filePath("kudora");
        QDir().mkpath(folder);
        test::FixtureDatabase(folder + "/comps.va")
            .createSchema()
            .addType("No Restriction", 0)
            .add("Your kindness travels further than you know.", "M,F,B");
        SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", folder);
    }

    void theComplimentStaysOnThePrimaryMonitor_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("scroll re-enters at the shared edge") << "Scroll";
        QTest::newRow("bounce") << "Bounce";
        QTest::newRow("appear") << "Appear";
    }
    void theComplimentStaysOnThePrimaryMonitor() {
        QFETCH(QString, type);
        put("SaverType", type);
        put("Speed", "99");
        put("BackColor", "0");
        // The green byte is 255 whether the number is read as RGB or as BGR, and that of the
        // background is 0, so the search below can tell text by green alone.
        put("ForeColor", QString::number(0x00FFFF));
        put("FontSize", "36");
        put("TimerOn", "False");
        SaverServices context;
        SaverCore session(context, SaverCore::Speaking::Never);
        SaverWindow saver(context, session);
        saver.Start();
        // From here on the text moves by the calls of Advance(), in equal steps however slow the
        // machine is.
        saver.motionTimer().stop();
        QVERIFY(QTest::qWaitForWindowExposed(&saver));
        const QRect primary = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(saver.geometry(), QRect(0, 0, 1920 + 1280, 1080)); // both monitors covered
        QCOMPARE(saver.primaryRect(), primary);

        int shownOnPrimary = 0;
        for (int frame = 0; frame < 400; ++frame) {
            saver.Advance(SaverMotion::kTickMs);
            QCoreApplication::processEvents();
            // A null rectangle is contained in no other, so a frame without text needs the second
            // half.
            QVERIFY(primary.contains(saver.drawnRect()) || saver.drawnRect().isEmpty());
            // Goes on at frames 39, 79 and so on up to 399: ten pictures, as reading some 3.5
            // million pixels for every frame would take too long.
            if (frame % 40 != 39)
                continue;
            // Painted now: on a loaded machine the frames' updates may still wait for their turn.
            saver.repaint();
            const QImage shot =
                QGuiApplication::primaryScreen()->grabWindow(saver.winId()).toImage();
            // A picture cut off at the first monitor would pass the search without having looked
            // at the second.
            QVERIFY(shot.width() >= 3200);
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    if (qGreen(shot.pixel(x, y)) < 60)
                        continue;
                    // right() is the last column inside, 1919, so the second monitor begins at
                    // 1920.
                    if (x > primary.right())
                        QFAIL(qPrintable(
                            QString("text drawn on the second monitor at %1,%2").arg(x).arg(y)));
                    ++shownOnPrimary;
                }
            }
        }
        // Without this, a saver that draws nothing would pass.
        QVERIFY(shownOnPrimary > 0);
        saver.Terminate();
    }
};

// Written out in place of QTEST_MAIN because the platform reads its configuration when
// QApplication is constructed: the file must be complete and the variable set by then.
int main(int argc, char *argv[]) {
    // Two monitors: the primary at the left, a smaller one to its right.
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
        {"name": "right", "x": 1920, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96}]})");
    // Closing writes out what is still buffered.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestSaverMonitors test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_saver_monitors.moc"
