// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/logic/SaverCore.h"
#include "saver/logic/SaverServices.h"
#include "saver/ui/SaverWindow.h"
#include "support/FixtureDatabase.h"
#include "support/StandInNativeWindows.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace kudora;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The count lives with the caller and is held by reference, so it has to outlive this object.
    // The counter sees the events before the widget does.
    PaintCounter(QWidget *widget, int &count) : m_count(count) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++m_count;
        // False lets the event go on to the widget, which paints as usual; true would stop the
        // very painting that is being counted.
        return false;
    }

private:
    int &m_count;
};

} // namespace

class TestSaverWindow : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    QString m_dbFolder;

    // Declared in the order of use: the session takes the context, and the window takes both and
    // is destroyed first. Some tests still change the context after this is built, which works
    // because the window consults it at the start or later.
    struct Saver {
        SaverServices context;
        SaverCore session{context, SaverCore::Speaking::Never};
        std::unique_ptr<SaverWindow> window = std::make_unique<SaverWindow>(context, session);
    };

    void put(const QString &key, const QString &value) {
        SettingsStore().WriteSetting("Kudorix", "Saver", key, value);
    }

private slots:
    void initTestCase() {
        m_dbFolder = m_env.filePath("kudora");
        QDir().mkpath(m_dbFolder);
        test::FixtureDatabase db(m_dbFolder + "/comps.va");
        db.createSchema().addType("No Restriction", 0);
        // Thirty different texts leave plenty to choose from in the tests that expect another
        // compliment to follow the first.
        for (int i = 1; i <= 30; ++i)
            db.add("Compliment number " + QString::number(i), "M,F,B");
    }
    // Runs before each test and each data row. AppPath is written after the clearing, which would
    // remove it.
    void init() {
        m_env.clearSettings();
        SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", m_dbFolder);
    }

    void coversTheScreenWithACompliment() {
        // Colours are stored as a decimal number with red in the lowest byte: 0x203040 gives red
        // 0x40, green 0x30 and blue 0x20, as checked below.
        put("BackColor", QString::number(0x203040));
        Saver s;
        s.window->Start();
        QCOMPARE(s.window->windowTitle(), QStringLiteral("KDSaver Main Form"));
        // The caption finds a running saver; a screen reader reads a name a person can read.
        QCOMPARE(s.window->accessibleName(), QStringLiteral("Kudora Saver"));
        // The virtual geometry spans all screens of the desktop, so the window covers the other
        // monitors too and not just the primary one.
        QCOMPARE(s.window->geometry(), QGuiApplication::primaryScreen()->virtualGeometry());
        QVERIFY(s.window->shownText().startsWith("Compliment number"));
        // The compliment enters the memory's first place when it is shown, not when the saver
        // ends.
        QCOMPARE(s.session.memory().At(1), s.window->shownText());
        QVERIFY(!s.window->overDesktop());
        QCOMPARE(s.window->backgroundColor(), QColor(0x40, 0x30, 0x20));
        QCOMPARE(s.window->cursor().shape(), Qt::BlankCursor);
        QVERIFY(s.window->minuteTimer().isActive());
        // Under 50 ms means more than 20 frames a second, a bound that leaves the display's exact
        // rate open.
        QVERIFY(s.window->motionTimer().interval() < 50); // the display's frame rate
        QVERIFY(s.window->motion().label().visible);
        // No FontSize is stored in this test, so this is the size used without one.
        QCOMPARE(s.window->motion().label().pointSize, 12.0);
    }

    // A stored speed far beyond the dialog's keeps the text's box where pixels can say.
    void aHugeSpeedKeepsTheTextNearTheScreen() {
        put("SaverType", "Bounce");
        put("Speed", "1e10");
        Saver s;
        s.window->Start();
        // The timer is stopped so that the steps made by the loop are the only ones.
        s.window->motionTimer().stop();
        const QRect screen = s.window->primaryRect();
        // Allows three screens beyond each edge. On a screen 800 wide, the text may lie anywhere
        // from -2400 to 3200 across, far less than one unchecked step of 1e10.
        const QRect reach = screen.adjusted(-3 * screen.width(), -3 * screen.height(),
                                            3 * screen.width(), 3 * screen.height());
        for (int i = 0; i < 50; ++i) {
            s.window->Advance(1000); // a stall: four ticks at once
            QVERIFY2(reach.contains(s.window->labelRect()),
                     qPrintable(QString("%1, %2")
                                    .arg(s.window->labelRect().x())
                                    .arg(s.window->labelRect().y())));
            // The text's box may leave the screen, but the part to be drawn is cut to it, and is
            // empty when nothing of the text is in view.
            QVERIFY(screen.contains(s.window->drawnRect()) || s.window->drawnRect().isEmpty());
        }
    }

    void largeItalicTextLeavesNoTrails() {
        // Italic slants and large letters reach beyond the text's advance box.
        put("BackColor", "0");
        // Red is the lowest byte, so this is pure red on black, and the red channel alone tells
        // text from background below.
        put("ForeColor", QString::number(0x0000FF));
        put("FontName", "DejaVu Sans");
        put("FontSize", "40");
        put("FontItalic", "True");
        put("SaverType", "Bounce");
        put("Speed", "60");
        const QString folder = m_env.filePath("overhang");
        QDir().mkpath(folder);
        // A single compliment full of letters that overhang, so each frame shows the text that is
        // hardest to clear away.
        test::FixtureDatabase(folder + "/comps.va")
            .createSchema()
            .addType("No Restriction", 0)
            .add("fluffy jiffy staff", "M,F,B");
        SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", folder);
        Saver s;
        s.window->Start();
        s.window->motionTimer().stop();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // Events are processed after each step so that each frame can really be painted. Left to
        // pile up, the updates would merge into one paint, and there would be no earlier frames to
        // leave a trail.
        for (int i = 0; i < 300; ++i) {
            s.window->Advance(SaverMotion::kTickMs);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        // Taken from the screen and not rendered anew from the widget, since a fresh rendering
        // would not contain leftovers of earlier frames.
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(s.window->winId())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!shot.isNull());
        const QRect now = s.window->drawnRect();
        int inside = 0, outside = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // Faint pixels count as background, so the palest edges of smoothed letters do not
                // decide the result.
                if (qRed(shot.pixel(x, y)) < 60)
                    continue;
                (now.contains(x, y) ? inside : outside) += 1;
            }
        }
        // Without this, a window that drew no text at all would pass the check for trails.
        QVERIFY(inside > 0);
        QCOMPARE(outside, 0);
    }

    void onlyOneMeansTheDesktopPicture_data() {
        QTest::addColumn<QString>("onTop");
        QTest::addColumn<bool>("over");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        // Other switches are stored as "True" and "False", such as FontItalic, but this one counts
        // only when it is "1".
        QTest::newRow("True") << "True" << false;
        QTest::newRow("-1") << "-1" << false;
    }
    void onlyOneMeansTheDesktopPicture() {
        QFETCH(QString, onTop);
        QFETCH(bool, over);
        put("OnTop", onTop);
        Saver s;
        s.window->Start();
        QCOMPARE(s.window->overDesktop(), over);
    }

    void minuteTimer_data() {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("ticks");
        QTest::newRow("10") << "10" << 10;
        // "5x" is not taken as 5: the very first tick already brings a new compliment.
        QTest::newRow("not a plain number: every minute") << "5x" << 1;
    }
    // The ticks are made by hand, so ten minutes take no time. With "10", nine ticks leave the
    // text alone and the tenth changes it; with "5x" the loop does not run at all.
    void minuteTimer() {
        QFETCH(QString, minutes);
        QFETCH(int, ticks);
        put("Minutes", minutes);
        Saver s;
        s.window->Start();
        const QString first = s.window->shownText();
        for (int i = 1; i < ticks; ++i) {
            s.window->MinuteTick();
            QCOMPARE(s.window->shownText(), first);
        }
        s.window->MinuteTick();
        QVERIFY(s.window->shownText() != first);
        // The count starts over with the change, so the next compliment gets its full time as
        // well.
        QCOMPARE(s.window->minuteCount(), 0);
    }

    void timerOffNeverChangesByTime() {
        put("TimerOn", "False");
        Saver s;
        s.window->Start();
        QVERIFY(!s.window->minuteTimer().isActive());
        // Switching the timer off stops the change of compliments but not the motion, so the
        // text's place is compared across one step.
        const double left = s.window->motion().label().left;
        s.window->Advance(SaverMotion::kTickMs);
        QVERIFY(s.window->motion().label().left != left); // it still moves
    }

    void fourthClickEndsAndSavesTheMemory() {
        Saver s;
        QSignalSpy ended(s.window.get(), &SaverWindow::ended);
        s.window->Start();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(s.window.get(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(ended.count(), 0);
        QVERIFY(s.window->isVisible());
        // Clicks count whatever the button: three with the left and one with the right make four.
        QTest::mouseClick(s.window.get(), Qt::RightButton, {}, QPoint(50, 50));
        QCOMPARE(ended.count(), 1);
        QVERIFY(!s.window->isVisible());
        QCOMPARE(SettingsStore().ReadSetting("Kudorix", "Startup", "RememberedComp1"),
                 s.window->shownText());

        // Shown again in the same process (a second preview): the first click closes it.
        s.window->Start();
        QTest::mouseClick(s.window.get(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(ended.count(), 2);
    }

    void anyKeyEnds() {
        Saver s;
        QSignalSpy ended(s.window.get(), &SaverWindow::ended);
        s.window->Start();
        // Shift types nothing by itself, which makes it the strictest case of a key that has to
        // end the saver.
        QTest::keyClick(s.window.get(), Qt::Key_Shift);
        QCOMPARE(ended.count(), 1);
    }

    void insideAHostWindowUntilItGoes() {
        // The host is another program's window; here a window of the test stands in for it.
        QWidget host;
        host.resize(320, 200);
        // Makes Qt create the native window, whose id the saver takes as its host.
        const quint64 id = host.winId();
        Saver s;
        auto windows = std::make_unique<test::StandInNativeWindows>();
        // Ownership moves to the context below. This plain pointer stays usable while the context
        // holds the object, and lets the test make the host appear, then vanish.
        auto *others = windows.get();
        s.context.windows = std::move(windows);
        // A failed start must leave the window fit for another try, as the same one is started
        // again right after.
        QVERIFY(!s.window->StartEmbedded(id)); // no such window yet
        others->sizes[id] = QSize(320, 200);
        QVERIFY(s.window->StartEmbedded(id));
        QCOMPARE(s.window->size(), QSize(320, 200));
        QVERIFY(s.window->shownText().startsWith("Compliment number"));
        QSignalSpy ended(s.window.get(), &SaverWindow::ended);
        // Events run during this wait, so the saver's regular checks of the host take place and
        // have to find it still there.
        QTest::qWait(600); // a few looks at the host
        QCOMPARE(ended.count(), 0);
        // The host closes: the saver ends and keeps what it showed.
        others->sizes.clear();
        // The saver notices the loss by its own checks and not by a signal from the test, hence
        // the generous limit. The wait returns as soon as ended comes.
        QVERIFY(ended.wait(5000));
        QCOMPARE(SettingsStore().ReadSetting("Kudorix", "Startup", "RememberedComp1"),
                 s.window->shownText());
    }

    void framesDrawnByTheWindowSystem() {
        // Where the window system can draw the moving text itself, the widget is not painted
        // again for each frame: each frame gives back the area the text leaves and lays the
        // text at its new place.
        put("SaverType", "Scroll");
        // One minute, so that the single MinuteTick() further down is enough to bring a new
        // compliment.
        put("Minutes", "1");
        Saver s;
        auto windows = std::make_unique<test::StandInNativeWindows>();
        auto log = std::make_shared<test::CanvasLog>();
        windows->canvas = log;
        s.context.windows = std::move(windows);
        s.window->Start();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        int paints = 0;
        PaintCounter counter(s.window.get(), paints);
        // The first frame makes the canvas, and the widget paints once more so that the
        // canvas knows where the widget's own picture put the text.
        s.window->Advance(1000.0 / 60);
        QTRY_COMPARE(paints, 1);
        paints = 0;
        // No events are processed inside this loop, so the frames added in a pass come from its
        // own Advance() and can be compared exactly.
        for (int i = 0; i < 30; ++i) {
            const QRect before = s.window->drawnRect();
            const qsizetype drawn = log->frames.size();
            s.window->Advance(1000.0 / 60);
            const QRect after = s.window->drawnRect();
            QVERIFY(log->frames.size() > drawn);
            QRect area;
            // A step may add more than one frame, so their areas are joined before the old and the
            // new place are looked for in them.
            for (qsizetype f = drawn; f < log->frames.size(); ++f)
                area = area.united(log->frames[f].area);
            QVERIFY(area.contains(before));
            QVERIFY(area.contains(after));
            const auto &frame = log->frames.last();
            QVERIFY(frame.visible);
            // The frame gives the text's position and the coverage image its size. The part beyond
            // the screen is cut off, because the drawn rectangle does not reach there either.
            const QRect text(frame.at, log->texts.last().size());
            QVERIFY(after.contains(text & s.window->primaryRect()));
        }
        QCOMPARE(log->made, 1);
        QCOMPARE(log->clip, s.window->primaryRect());
        QCOMPARE(log->background, s.window->backgroundColor());
        QCOMPARE(log->texts.size(), 1); // laid out once, not per frame
        QImage coverage = log->texts.last();
        QVERIFY(!coverage.isNull());
        // At least one byte of the coverage has to be set. A blank image would meet the checks of
        // place and size without showing a letter.
        QVERIFY(std::any_of(coverage.constBits(), coverage.constBits() + coverage.sizeInBytes(),
                            [](uchar a) { return a != 0; }));
        // Gives a paint event that may still be queued the time to arrive before the count is
        // taken.
        QTest::qWait(50);
        QCOMPARE(paints, 0);

        // Another window went from above it: the widget paints it afresh.
        const int told = log->widgetPaints;
        // Plays the window system's notice that a covered part of the window is in view again.
        log->exposed();
        QTRY_VERIFY(paints > 0);
        QVERIFY(log->widgetPaints > told); // so the next frame comes after that picture
        // A new compliment: its text is handed over once.
        const QString first = s.window->shownText();
        const QRect firstPlace = s.window->drawnRect();
        // Marks where the old compliment's frames end, so that the area cleared afterwards is
        // gathered from the new frames alone.
        const int frames = int(log->frames.size());
        s.window->MinuteTick();
        QVERIFY(s.window->shownText() != first);
        QCOMPARE(log->frames.size(), frames); // nothing drawn of the candidates on the way
        s.window->Advance(1000.0 / 60);
        // One text for each compliment: the first stays in the log and the new one is added once.
        QCOMPARE(log->texts.size(), 2);
        // ... and the next frame clears where the old one was.
        QRect cleared;
        for (qsizetype i = frames; i < log->frames.size(); ++i)
            cleared = cleared.united(log->frames[i].area);
        QVERIFY(cleared.contains(firstPlace));
    }

    void aWindowSystemWithoutCanvasIsAskedOnce() {
        Saver s;
        auto windows = std::make_unique<test::StandInNativeWindows>();
        auto *others = windows.get();
        s.context.windows = std::move(windows);
        s.window->Start();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // Ten frames and one question: the refusal is remembered, so the window system is not
        // asked again for each frame.
        for (int i = 0; i < 10; ++i)
            s.window->Advance(1000.0 / 60);
        QCOMPARE(others->canvasAsked, 1);
        // A new load asks again.
        s.window->Start();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        s.window->Advance(1000.0 / 60);
        QCOMPARE(others->canvasAsked, 2);
    }

    void noDatabaseStillCoversAndEnds() {
        SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", m_env.filePath("nowhere"));
        Saver s;
        // Closes off the other places where a database could be found. This has to happen before
        // Start(), which does the search.
        s.context.programDir = m_env.filePath("nowhere");
        s.context.dataDir = m_env.filePath("nowhere");
        QSignalSpy ended(s.window.get(), &SaverWindow::ended);
        s.window->Start();
        QVERIFY(s.window->isVisible());
        // The error takes the compliment's place on the screen, so the user learns why there is
        // none.
        QVERIFY(s.window->shownText().contains("does not exist"));
        // Both ticks have to cope with having no compliments to choose from, and neither may end
        // the saver: the count below is 1 from the key alone.
        s.window->MotionTick();
        s.window->MinuteTick();
        QTest::keyClick(s.window.get(), Qt::Key_Escape);
        QCOMPARE(ended.count(), 1);
    }

    // init() stores the folder without a slash at its end, so the saver has to put one between it
    // and the file name. If it fails, the message shows the error with the path it tried to open.
    void findsTheDatabaseWithoutATrailingSlash() {
        Saver s;
        s.window->Start();
        QVERIFY2(s.window->databaseError().isEmpty(), qPrintable(s.window->databaseError()));
    }
};

QTEST_MAIN(TestSaverWindow)
#include "test_saver_window.moc"
