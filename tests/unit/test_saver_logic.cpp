// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/NumberText.h"
#include "saver/logic/SaverCommandLine.h"
#include "saver/logic/SaverInput.h"
#include "saver/motion/ColorCycle.h"
#include "saver/motion/SaverMotion.h"
#include "support/ScriptedRandom.h"

#include <QTest>
#include <algorithm>

using namespace kudora;
using Mode = SaverCommandLine::Mode;
using test::ScriptedRandom;

namespace {

// A motion whose label has a fixed size at 18 points and another at 10.
struct Fixture {
    // Declared ahead of motion because members are built in declaration order and the motion's
    // constructor is handed random and colors.
    ScriptedRandom random;
    ColorCycle colors;
    // Label sizes in twips. The measuring function reads these two members when it is called, so a
    // test can change them after construction, as long as it does so before start() fits the
    // label.
    QSizeF big{3000, 400};
    QSizeF small{1500, 250};
    SaverMotion motion;
    // The draws are used up in order: Start takes the left place, the top place and the direction,
    // and later draws go to ScrollStep or AppearStep when those pick a new place. The measuring
    // function captures this, so a copied Fixture would still measure with the sizes of the one it
    // was copied from.
    explicit Fixture(QList<double> draws = {0.5, 0.5, 0.0})
        : random(std::move(draws)), motion(random, colors, [this](double size) {
              return size == SaverMotion::kFittedPointSize ? small : big;
          }) {}
    // The type and the speed as stored.
    void start(const QString &type, const QString &speed = "20", bool colours = false,
               int width = 15360, int height = 11520) {
        // The type has to be a name SaverStyleFromText knows, since its value is taken without a
        // fallback. 18 is the point size that gives the big label, and red is the colour a label
        // keeps when colours are off.
        motion.Start(width, height, SaverStyleFromText(type).value(), SaverSpeedFromText(speed),
                     colours, 18, QColor(255, 0, 0));
    }
};

} // namespace

// Checks the saver's rules without a window: how its arguments are read, how the label moves and
// changes colour, and which input closes it. Positions are worked out by hand from scripted draws
// and a default screen of 15360 x 11520 twips, so a changed constant or order of draws shows up as
// a wrong number. Slots ending in _data fill the table for the slot of the same name, which then
// runs once for each row.
class TestSaverLogic : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("handle");
        QTest::newRow("nothing is setup") << "" << int(Mode::Setup) << 0;
        QTest::newRow("/c") << "/c" << int(Mode::Setup) << 0;
        QTest::newRow("/c:1234 ignores the number") << "/c:1234" << int(Mode::Setup) << 0;
        QTest::newRow("/s") << "/s" << int(Mode::Run) << 0;
        QTest::newRow("/S") << "/S" << int(Mode::Run) << 0;
        QTest::newRow("/Saver") << "/Saver" << int(Mode::Run) << 0;
        // The slash must be the first character: a blank before it gives None, not the mode of the
        // letter that follows.
        QTest::newRow("leading blank") << " /s" << int(Mode::None) << 0;
        QTest::newRow("dash") << "-s" << int(Mode::None) << 0;
        QTest::newRow("/p 1234") << "/p 1234" << int(Mode::Preview) << 1234;
        QTest::newRow("/P1234") << "/P1234" << int(Mode::Preview) << 1234;
        // A colon is not skipped the way a blank is, so no digits are found and the handle stays
        // 0, while the mode is still Preview.
        QTest::newRow("/p:1234") << "/p:1234" << int(Mode::Preview) << 0;
        QTest::newRow("/p alone") << "/p" << int(Mode::Preview) << 0;
        // Reading stops at the first character that is no digit and keeps what came before: "12ab"
        // gives 12.
        QTest::newRow("/p 12ab") << "/p 12ab" << int(Mode::Preview) << 12;
        QTest::newRow("/a 77") << "/a 77" << int(Mode::ChangePassword) << 77;
        // 99999999999 is above 2147483647, the largest int, and gives 0 instead of a wrapped or
        // cut number. The mode is not affected.
        QTest::newRow("/p huge") << "/p 99999999999" << int(Mode::Preview) << 0;
        // A window id as a module's -window-id takes it.
        QTest::newRow("/p 0x400001") << "/p 0x400001" << int(Mode::Preview) << 0x400001;
        QTest::newRow("/P0X1F") << "/P0X1F" << int(Mode::Preview) << 0x1f;
        // In hex the letter a is a digit, so 2a0 is read in full and only g ends the number.
        QTest::newRow("/p 0x2a0g7 stops at the g") << "/p 0x2a0g7" << int(Mode::Preview) << 0x2a0;
        QTest::newRow("/p 0x alone") << "/p 0x" << int(Mode::Preview) << 0;
        // 32 set bits fill the int exactly and read as -1, so a hex id may use the sign bit
        // although a decimal number above the int range gives 0.
        QTest::newRow("/p 0xffffffff keeps its bits")
            << "/p 0xffffffff" << int(Mode::Preview) << -1;
        // One more than 0xffffffff needs a 33rd bit, so it counts as too large and gives 0.
        QTest::newRow("/p hex too large") << "/p 0x100000000" << int(Mode::Preview) << 0;
        QTest::newRow("/a 0x4e2") << "/a 0x4e2" << int(Mode::ChangePassword) << 0x4e2;
        QTest::newRow("other") << "/x" << int(Mode::None) << 0;
    }
    void commandLine() {
        QFETCH(QString, args);
        QFETCH(int, mode);
        QFETCH(int, handle);
        const auto line = SaverCommandLine::Parse(args);
        QCOMPARE(int(line.mode), mode);
        QCOMPARE(line.handle, handle);
    }

    // Join puts one blank between the arguments, which gives Parse the "/p 1234" form it reads a
    // handle from. Arguments that arrive already split therefore mean the same as one command
    // line.
    void argumentsJoinAsACommandLine() {
        QCOMPARE(SaverCommandLine::Join({"/p", "1234"}), QStringLiteral("/p 1234"));
        QCOMPARE(SaverCommandLine::Parse(SaverCommandLine::Join({"/p", "1234"})).handle, 1234);
    }

    // The cycle starts at (255, 1, 1) adding green. The first step makes green 2, and 253 more
    // bring it to 255; that same step already switches the state, so the next one takes red down
    // to 254.
    void colourCycle() {
        ColorCycle cycle;
        QCOMPARE(cycle.Step(), QColor(255, 2, 1));
        for (int i = 0; i < 253; ++i)
            cycle.Step();
        QCOMPARE(cycle.green(), 255);
        QCOMPARE(cycle.state(), ColorCycle::State::SubtractRed);
        cycle.Step();
        QCOMPARE(cycle.red(), 254);

        ColorCycle full;
        int minRed = 255, maxGreen = 0, minAll = 255;
        // A channel needs 254 steps between 1 and 255, and a full turn has six such stretches: 6 x
        // 254 = 1524.
        for (int i = 0; i < 1524; ++i) {
            const QColor c = full.Step();
            minRed = qMin(minRed, c.red());
            maxGreen = qMax(maxGreen, c.green());
            minAll = std::min({minAll, c.red(), c.green(), c.blue()});
        }
        // The channels turn at 1, not at 0, so no colour in the cycle has a channel that is fully
        // off.
        QCOMPARE(minRed, 1);
        QCOMPARE(maxGreen, 255);
        QCOMPARE(minAll, 1);
        // A whole cycle brings it back to the start.
        QCOMPARE(full.color(), QColor(255, 1, 1));
        QCOMPARE(full.state(), ColorCycle::State::AddGreen);
    }

    // The draws map straight onto the screen: 0.25 x 15360 = 3840 for left and 0.5 x 11520 = 5760
    // for top. A draw of 0.99 gives the last of the four directions. The speed " 19" has a blank
    // in front and must still read as 19.
    void startPlacesAtRandom() {
        Fixture f({0.25, 0.5, 0.99});
        f.start("Bounce", " 19");
        QCOMPARE(f.motion.label().left, 3840.0);
        QCOMPARE(f.motion.label().top, 5760.0);
        QCOMPARE(f.motion.direction(), 4);
        QCOMPARE(f.motion.step(), 19.0);
        QVERIFY(f.motion.label().visible);
    }

    // Directions are 1 left and up, 2 right and up, 3 right and down, 4 left and down. A turn
    // flips only the axis that met an edge, so 1 becomes 2 at the left wall and 4 at the ceiling.
    void bounceTable_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("next");
        // Screen 15360 x 11520, label 3000 x 400, step 20; the floor is 11520 - 400 - 680.
        QTest::newRow("1 reaches the left wall") << 1 << 20.0 << 5000.0 << 2;
        // Both edges are passed in one step, from 10 to -10 on each axis. The wall is taken first
        // and only one turn is made, hence 2 and not 3.
        QTest::newRow("1 left wall wins over ceiling") << 1 << 10.0 << 10.0 << 2;
        QTest::newRow("1 reaches the ceiling") << 1 << 5000.0 << 20.0 << 4;
        QTest::newRow("1 free") << 1 << 5000.0 << 5000.0 << 1;
        // 12340 + 20 = 12360, which is exactly 15360 - 3000. Touching the edge is enough to turn.
        QTest::newRow("2 reaches the right wall") << 2 << 12340.0 << 5000.0 << 1;
        QTest::newRow("2 reaches the ceiling") << 2 << 5000.0 << 20.0 << 3;
        QTest::newRow("3 reaches the right wall") << 3 << 12340.0 << 5000.0 << 4;
        QTest::newRow("3 reaches the floor") << 3 << 5000.0 << 10420.0 << 2;
        // 10399 + 20 = 10419 is still above the floor at 10440, so the direction stays. The row
        // before it goes from 10420 to exactly 10440 and turns.
        QTest::newRow("3 just above the floor") << 3 << 5000.0 << 10399.0 << 3;
        QTest::newRow("4 reaches the left wall") << 4 << 20.0 << 5000.0 << 3;
        QTest::newRow("4 reaches the floor") << 4 << 5000.0 << 10420.0 << 1;
    }
    void bounceTable() {
        QFETCH(int, direction);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(int, next);
        Fixture f;
        f.start("Bounce");
        f.motion.setDirection(direction);
        f.motion.label().left = left;
        f.motion.label().top = top;
        f.motion.BounceStep();
        QCOMPARE(f.motion.direction(), next);
        // The expected move uses the direction the step began with. The new direction counts from
        // the next step on, and the label is not pulled back to the edge: from 10 it really goes
        // to -10.
        const double dx = (direction == 2 || direction == 3) ? 20 : -20;
        const double dy = (direction == 3 || direction == 4) ? 20 : -20;
        QCOMPARE(f.motion.label().left, left + dx);
        QCOMPARE(f.motion.label().top, top + dy);
    }

    // Directions run from 1 to 4. Any other number, here 7, must leave the label where it is
    // instead of moving it by some default branch.
    void bounceOutsideTheDirectionsStandsStill() {
        Fixture f;
        f.start("Bounce");
        f.motion.setDirection(7);
        const double left = f.motion.label().left;
        f.motion.BounceStep();
        QCOMPARE(f.motion.label().left, left);
    }

    void bounceCyclesColourOnlyWhenAsked() {
        Fixture f;
        f.start("Bounce", "20", false);
        f.motion.BounceStep();
        QCOMPARE(f.motion.label().color, QColor(255, 0, 0));
        // With colours off the shared cycle must not advance either: green still has its starting
        // value of 1.
        QCOMPARE(f.colors.green(), 1);
        Fixture g;
        g.start("Bounce", "20", true);
        g.motion.BounceStep();
        QCOMPARE(g.motion.label().color, QColor(255, 2, 1));
    }

    // The label is measured at 18 points first and again at 10 when it is too wide. Here even the
    // smaller one is wider than the screen, so the right-hand limit for left lies at 15360 - 16000
    // = -640, below the left wall's 0. Turning at any touch would then flip the direction on every
    // step.
    void wideLabelShrinksOnceAndNeverTraps() {
        Fixture f;
        f.big = QSizeF(20000, 400);   // wider than the 15360-twip screen
        f.small = QSizeF(16000, 250); // still wider at 10 points
        f.start("Bounce");
        QCOMPARE(f.motion.label().pointSize, 10.0); // fitted at load
        // It sweeps between the walls instead of turning on the spot.
        double lowest = 1e9, highest = -1e9;
        // 5000 steps of 20 twips cover 100000 twips, many times the 640 between the two limits, so
        // both ends are reached whatever the starting place.
        for (int i = 0; i < 5000; ++i) {
            f.motion.BounceStep();
            lowest = qMin(lowest, f.motion.label().left);
            highest = qMax(highest, f.motion.label().left);
        }
        // One step of slack at each end: left has to get down to -620 or lower and up to -20 or
        // higher.
        QVERIFY2(lowest <= 15360 - 16000 + 20 && highest >= -20,
                 qPrintable(QString("%1 .. %2").arg(lowest).arg(highest)));
    }

    void speedDoesNotDependOnTheFrameRate_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("framesPerSecond");
        QTest::newRow("bounce at 60 Hz") << "Bounce" << 60;
        QTest::newRow("bounce at 75 Hz") << "Bounce" << 75;
        QTest::newRow("bounce at 144 Hz") << "Bounce" << 144;
        QTest::newRow("scroll at 240 Hz") << "Scroll" << 240;
        QTest::newRow("scroll at 30 Hz") << "Scroll" << 30;
    }
    void speedDoesNotDependOnTheFrameRate() {
        // One second of motion is 64 ticks of Step twips, however often it is drawn.
        QFETCH(QString, type);
        QFETCH(int, framesPerSecond);
        Fixture ticks({0.5, 0.5, 0.0});
        ticks.start(type, "20", true);
        for (int i = 0; i < 64; ++i)
            ticks.motion.Tick();
        Fixture frames({0.5, 0.5, 0.0});
        frames.start(type, "20", true);
        // The frames share out the same 64 ticks: at 144 Hz a frame carries about 0.44 of a tick,
        // at 30 Hz about 2.13. Both runs should travel 64 x 20 = 1280 twips.
        for (int i = 0; i < framesPerSecond; ++i)
            frames.motion.Tick(64.0 / framesPerSecond);
        // Adding up fractions of a tick leaves small rounding differences, so places are compared
        // with a tolerance. The colour is compared exactly, because it moves in whole steps and a
        // lost or extra one would be visible.
        QVERIFY(qAbs(frames.motion.label().left - ticks.motion.label().left) < 1e-6);
        QVERIFY(qAbs(frames.motion.label().top - ticks.motion.label().top) < 1e-6);
        QCOMPARE(frames.motion.label().color, ticks.motion.label().color); // 64 colour steps
    }

    // From -2990 a step leads to -3010, past the label's width of 3000, so it is wholly off the
    // screen and comes back at the right. The fourth draw then picks the new top: 0.25 x 11520 =
    // 2880.
    void scrollReentersAtTheRightEdge() {
        Fixture f({0.5, 0.5, 0.0, 0.25});
        f.start("Scroll");
        f.motion.label().left = -2990;
        f.motion.ScrollStep();
        QCOMPARE(f.motion.label().left, 15360.0); // re-enters at exactly FormWidth
        QCOMPARE(f.motion.label().top, 2880.0);
        f.motion.label().left = -2970;
        f.motion.ScrollStep();
        QCOMPARE(f.motion.label().left, -2990.0); // not yet wholly off the screen
    }

    // The interval is (100 - speed) x 100, so 20 gives 8000 and 20.5 gives 7950. It does not fall
    // below 100: a speed of 100 would work out at 0. Text that is no number counts as speed 20.
    void appear_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("interval");
        QTest::newRow("20") << "20" << 8000;
        QTest::newRow("1") << "1" << 9900;
        QTest::newRow("99") << "99" << 100;
        QTest::newRow("blank first") << " 19" << 8100;
        QTest::newRow("100 would stop the timer") << "100" << 100;
        QTest::newRow("not a number") << "fast" << 8000;
        QTest::newRow("a fraction is not rounded first") << "20.5" << 7950;
        QTest::newRow("near the top") << "98.6" << 140;
    }
    void appear() {
        QFETCH(QString, speed);
        QFETCH(int, interval);
        // After the three draws for Start, 0.9 puts left at 13824, beyond the 12360 where a label
        // 3000 wide still fits. The draws behind it let AppearStep try again.
        Fixture f({0.5, 0.5, 0.0, 0.9, 0.1, 0.2, 0.3, 0.4});
        f.start("Appear", speed, true);
        QCOMPARE(f.motion.AppearStep(), interval);
        QVERIFY(f.motion.label().visible);
        QVERIFY(f.motion.label().left <= 15360 - 3000);
    }

    void appearFitsHorizontallyAndNeverHangs() {
        // The first place does not fit; the second does.
        Fixture f({0.5, 0.5, 0.0, 0.95, 0.5, 0.1, 0.2});
        f.start("Appear");
        f.motion.AppearStep();
        QCOMPARE(f.motion.label().left, RoundHalfEven(0.1 * 15360));
        // Wider than the screen even at 10 points: no place fits, so it starts at the left.
        Fixture g;
        g.big = QSizeF(40000, 400);
        g.small = QSizeF(20000, 250);
        g.start("Appear");
        // The search for a place has to give up by itself here, since no draw can make a label of
        // 20000 fit into 15360.
        g.motion.AppearStep();
        QCOMPARE(g.motion.label().left, 0.0);
        QCOMPARE(g.motion.label().pointSize, 10.0);
    }

    void screensWiderThan16Bits() {
        Fixture f({0.99, 0.99, 0.0});
        // At 15 twips to a pixel this is 115200 x 64800, well beyond what a 16-bit number holds.
        f.start("Bounce", "20", false, 7680 * 15, 4320 * 15); // an 8K screen
        QCOMPARE(f.motion.formWidth(), 115200);
        QVERIFY(f.motion.label().left > 32767);
        f.motion.setDirection(2);
        // Ten twips short of the right-hand limit of 112200, so one step of 20 passes it and must
        // turn the label from 2 to 1.
        f.motion.label().left = 115200 - 3000 - 10;
        f.motion.BounceStep();
        QCOMPARE(f.motion.direction(), 1);
    }

    // A speed far beyond what the setup dialog allows, given or stored, keeps the label within
    // a move of the screen (its pixel places then fit an int), a tick of one or of four.
    void hugeSpeedsStayWithinReach_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<double>("ticks");
        QTest::newRow("bounce 1e9") << "Bounce"
                                    << "1e9" << 1.0;
        QTest::newRow("bounce 1e10 after a stall") << "Bounce"
                                                   << "1e10" << 4.0;
        QTest::newRow("bounce 1e300") << "Bounce"
                                      << "1e300" << 1.0;
        QTest::newRow("bounce -1e9") << "Bounce"
                                     << "-1e9" << 1.0;
        // A negative step would lead away from the edge just met. Over 20000 ticks, 20 twips at a
        // time add up to 400000, far outside the limits checked below.
        QTest::newRow("bounce -20 drifts no further") << "Bounce"
                                                      << "-20" << 1.0;
        QTest::newRow("scroll -1e9") << "Scroll"
                                     << "-1e9" << 4.0;
    }
    void hugeSpeedsStayWithinReach() {
        QFETCH(QString, type);
        QFETCH(QString, speed);
        QFETCH(double, ticks);
        Fixture f;
        f.start(type, speed);
        const double w = 15360, h = 11520;
        // Whatever speed is stored, the step ends up between 0 and one screen width. This is what
        // bounds a single move.
        QVERIFY(f.motion.step() >= 0 && f.motion.step() <= w);
        for (int i = 0; i < 20000; ++i) {
            f.motion.Tick(ticks);
            const auto &label = f.motion.label();
            // The vertical limits use the width as well, because the step may be as large as the
            // width, which is more than the height.
            QVERIFY2(
                label.left >= -label.width - w && label.left <= 2 * w &&
                    label.top >= -label.height - w && label.top <= h + w,
                qPrintable(QString("tick %1 at %2, %3").arg(i).arg(label.left).arg(label.top)));
        }
    }

    void inputRules() {
        SaverInput input;
        QVERIFY(input.KeyDown());
        QVERIFY(!input.MouseDown());
        QVERIFY(!input.MouseDown());
        QVERIFY(!input.MouseDown());
        // One key press closes at once, but it takes the fourth click: the first three are let
        // through.
        QVERIFY(input.MouseDown());

        SaverInput moves;
        // i / 10 is a whole-number division, so the 49 moves fall on seconds 1000 to 1004. The
        // 50th at 1005 is still inside the window of 10 seconds and closes.
        for (int i = 1; i < 50; ++i)
            QVERIFY(!moves.MouseMove(1000 + i / 10));
        QVERIFY(moves.MouseMove(1005));

        SaverInput slow; // fewer than 50 moves in every window: never closes
        for (int i = 0; i < 200; ++i)
            QVERIFY(!slow.MouseMove(1000 + i * 3));
    }

    // The help's words for what ends a running saver are the rules it follows.
    void theHelpSaysWhatEndsTheSaver() {
        // The limits are counted by calling the rules until they say yes, not copied here, so
        // changing either the rule or the help alone fails the test. All moves share one time,
        // which keeps them in one window.
        SaverInput input;
        int clicks = 1;
        while (!input.MouseDown())
            ++clicks;
        int moves = 1;
        while (!input.MouseMove(1000))
            ++moves;
        // simplified() turns line breaks and runs of blanks into single blanks, so the wrapping of
        // the help does not matter.
        const QString help = SaverCommandLine::HelpText().simplified();
        const QString rule = QString("any key ends it, and so do the %1th mouse click and %2 mouse "
                                     "movements within %3 seconds")
                                 .arg(clicks)
                                 .arg(moves)
                                 .arg(SaverInput::kWindowSeconds);
        QVERIFY2(help.contains(rule), qPrintable(help));
    }

    // The first move stores its time rounded to a whole second, halves going to the even one, so
    // 1000.5 becomes 1000 and 1000.6 becomes 1001. Later moves are compared unrounded: 1010.4 -
    // 1000 is over 10 and ends the window, while 1010.9 - 1001 = 9.9 does not.
    void movesCompareTheTimeUnrounded_data() {
        QTest::addColumn<double>("opened");
        QTest::addColumn<double>("later");
        QTest::addColumn<int>("stamp");
        QTest::addColumn<bool>("windowGoesOn");
        QTest::newRow("10.3 s after a stamp rounded down") << 1000.4 << 1010.3 << 1000 << false;
        QTest::newRow("exactly 10 s") << 1000.0 << 1010.0 << 1000 << true;
        QTest::newRow("stamp rounded up, 9.9 s") << 1000.6 << 1010.9 << 1001 << true;
        QTest::newRow("half to even") << 1000.5 << 1010.4 << 1000 << false;
        // Earlier than the stamp that was rounded up: not a day later.
        QTest::newRow("stamp rounded up, 0.2 s") << 1000.6 << 1000.8 << 1001 << true;
    }
    void movesCompareTheTimeUnrounded() {
        QFETCH(double, opened);
        QFETCH(double, later);
        QFETCH(int, stamp);
        QFETCH(bool, windowGoesOn);
        SaverInput input;
        input.MouseMove(opened);
        QCOMPARE(input.moveStamp(), stamp);
        input.MouseMove(later);
        // A move inside the window is counted as the second. One that comes too late sets the
        // count back to 0 and is not itself counted.
        QCOMPARE(input.moveCount(), windowGoesOn ? 2 : 0);
    }

    // Times are seconds since midnight. From 86395 to 3 is 86400 - 86395 + 3 = 8 seconds, within
    // the window, so 40 + 9 moves make 49 and the next one closes.
    void movesAcrossMidnight() {
        SaverInput input;
        for (int i = 0; i < 40; ++i)
            input.MouseMove(86395);
        // Five seconds later the clock has wrapped: the same counting window goes on.
        for (int i = 0; i < 9; ++i)
            QVERIFY(!input.MouseMove(3));
        QVERIFY(input.MouseMove(4));
        // And a move long after midnight closes the window as on any other day.
        SaverInput late;
        late.MouseMove(86399);
        // 31 seconds have passed, from 86399 over midnight to 30. The late move clears the stamp
        // as well as the count; it does not open a window at 30.
        late.MouseMove(30);
        QCOMPARE(late.moveCount(), 0);
        QCOMPARE(late.moveStamp(), 0);
    }
};

// No GUI application is needed, since the label sizes come from the Fixture and no font is
// measured.
QTEST_GUILESS_MAIN(TestSaverLogic)
#include "test_saver_logic.moc"
