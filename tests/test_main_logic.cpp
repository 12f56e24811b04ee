// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "ComplimentTimer.h"
#include "MainLayout.h"
#include "MainSettings.h"
#include "NumberText.h"
#include "SingleInstance.h"
#include "StoredFont.h"
#include "TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSysInfo>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace kudora;
using Action = MainCommandLine::Action;

// Runs the window layout, the compliment timer with its pauses, the command line parser, the
// stored font and the one-instance lock, without opening a window. Most tests come as a pair: Qt
// Test calls the _data method first, then the test of the same name once for each row. The tests
// that touch the disk share m_env and work under different names inside it, so they do not meet
// each other's files. The timer tests pass in times and ticks themselves, so none of them waits
// for a real minute.
class TestMainLogic : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void layoutAtTheMinimumIsTheDesign() {
        // The factors checked further down give 5535 * 0.97832 = 5415.0012 and 2505 * 0.52695 =
        // 1320.00975, so the results must be rounded before they equal the whole design numbers.
        const MainLayout layout = MainLayout::For(5535, 2505);
        QCOMPARE(RoundHalfEven(layout.textHeight), 795.0);
        QCOMPARE(RoundHalfEven(layout.textWidth), 5415.0);
        QCOMPARE(RoundHalfEven(layout.buttonsTop), 1320.0);
    }

    void layoutSnapsToTheMinimumAndScales_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("outWidth");
        QTest::addColumn<double>("outHeight");
        // Width and height are raised to the minimum separately: in the next row 4000 x 4000
        // becomes 5535 wide but stays 4000 high. A size above both minimums passes through
        // unchanged.
        QTest::newRow("too small") << 3000.0 << 1000.0 << 5535.0 << 2505.0;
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
        // The parts scale with the size after it was raised, not with the one asked for. For "too
        // small" the text width comes from 5535, not 3000. QCOMPARE compares doubles with a small
        // relative tolerance, so the last bits of the product do not matter.
        QCOMPARE(layout.textWidth, outWidth * 0.97832);
        QCOMPARE(layout.buttonsTop, outHeight * 0.52695);
    }

    void timerRule_data() {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("ticks"); // ticks until the first compliment
        QTest::newRow("10") << "10" << 10;
        QTest::newRow("1") << "1" << 1;
        // The count must reach the minutes without any rounding: 1 and 2 are below 2.5, and 3 is
        // the first count that is not. In the same way a count of 1 has already reached 0, so "0"
        // fires on every tick.
        QTest::newRow("2.5 fires on the third") << "2.5" << 3;
        QTest::newRow("0 fires every tick") << "0" << 1;
        QTest::newRow("not a number counts as 10") << "ten" << 10;
        QTest::newRow("trailing text is not a number") << "5min" << 10;
        // 40000 is above 32767, the largest signed 16-bit number, so a count kept in that type
        // would never get there.
        QTest::newRow("beyond 16 bits still fires") << "40000" << 40000;
    }
    void timerRule() {
        QFETCH(QString, minutes);
        QFETCH(int, ticks);
        ComplimentTimer timer;
        QCOMPARE(timer.Apply(true), QStringLiteral("Kudora Timer On"));
        // One tick fewer than the interval must stay quiet; with ticks = 1 the loop does not run
        // and the very first tick fires.
        for (int i = 1; i < ticks; ++i)
            QVERIFY(!timer.Tick(minutes));
        QVERIFY(timer.Tick(minutes));
        // Firing sets the count back to 0. If it stayed at the limit, the next tick would fire
        // again and the second round below would fail.
        QCOMPARE(timer.minuteCount(), 0);
        // Then again after as many ticks.
        for (int i = 1; i < ticks; ++i)
            QVERIFY(!timer.Tick(minutes));
        QVERIFY(timer.Tick(minutes));
    }

    void timerStates() {
        ComplimentTimer timer;
        QVERIFY(!timer.enabled());
        // The interval is in milliseconds, 0 while the timer is off and 60000 while it is on, so
        // one tick stands for one minute.
        QCOMPARE(timer.interval(), 0);
        QVERIFY(!timer.Tick("1")); // off: ticks do nothing
        timer.Apply(true);
        QCOMPARE(timer.interval(), 60000);
        // Two of ten minutes pass, which leaves a count of 2 for the checks on stopping and
        // starting.
        timer.Tick("10");
        timer.Tick("10");
        QCOMPARE(timer.Apply(false), QStringLiteral("Kudora Timer Off"));
        QCOMPARE(timer.minuteCount(), 2); // stopping keeps the count
        timer.Apply(true);
        QCOMPARE(timer.minuteCount(), 0); // starting restarts it
    }

    void pauseLengths_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("hour");
        QTest::addColumn<QDateTime>("tomorrow");
        const QDate day(2026, 12, 16);
        // Builds local times, so the expected values are wall clock times, as six in the morning
        // is.
        auto at = [](QDate d, int h, int m) {
            return QDateTime(d, QTime(h, m));
        };
        QTest::newRow("afternoon")
            << at(day, 15, 20) << at(day, 16, 20) << at(day.addDays(1), 6, 0);
        QTest::newRow("late evening: the hour ends tomorrow")
            << at(day, 23, 30) << at(day.addDays(1), 0, 30) << at(day.addDays(1), 6, 0);
        // "Tomorrow" means the next six o'clock, not the next date: at 01:00 it is 06:00 on the
        // same day. At exactly 06:00 it moves on to the following day, so the pause always has
        // some length.
        QTest::newRow("after midnight: this morning")
            << at(day, 1, 0) << at(day, 2, 0) << at(day, 6, 0);
        QTest::newRow("at six: the next day")
            << at(day, 6, 0) << at(day, 7, 0) << at(day.addDays(1), 6, 0);
        QTest::newRow("year end") << at(QDate(2026, 12, 31), 22, 0)
                                  << at(QDate(2026, 12, 31), 23, 0) << at(QDate(2027, 1, 1), 6, 0);
    }
    void pauseLengths() {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, hour);
        QFETCH(QDateTime, tomorrow);
        QCOMPARE(TimerPause::ForAnHour(now), hour);
        QCOMPARE(TimerPause::UntilTomorrow(now), tomorrow);
    }

    void aStoredPauseCountsOnlyInTheFuture_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("paused");
        QTest::newRow("ahead") << "2026-12-16T18:30:00" << true;
        QTest::newRow("passed") << "2026-12-16T11:59:59" << false;
        // The end must lie strictly after now. An end equal to now counts as over, just like one a
        // second earlier.
        QTest::newRow("now: ended") << "2026-12-16T12:00:00" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("junk") << "tomorrow" << false;
        QTest::newRow("impossible date") << "2026-13-45T99:00" << false;
    }
    void aStoredPauseCountsOnlyInTheFuture() {
        QFETCH(QString, stored);
        QFETCH(bool, paused);
        TimerPause pause;
        // The clock is fixed at 12:00 on the day used in the rows, so the outcome does not depend
        // on when the test runs.
        pause.Restore(stored, QDateTime(QDate(2026, 12, 16), QTime(12, 0)));
        QCOMPARE(pause.isPaused(), paused);
        // An accepted end comes back in the same form it was stored in, so it can be saved and
        // restored again. A rejected one leaves no text behind.
        QCOMPARE(pause.StoredText(), paused ? stored : QString());
    }

    void pausedTimer() {
        const QDateTime start(QDate(2026, 12, 16), QTime(12, 0));
        // Gives the time n minutes after 12:00, so each Advance below reads as one tick of the
        // minute timer.
        auto minute = [&](int n) {
            return start.addSecs(60 * n);
        };
        using Outcome = ComplimentTimer::Outcome;
        ComplimentTimer timer;
        timer.Apply(true);
        timer.Pause(minute(0).addSecs(3 * 60));
        // The expected text is built with the same default locale and short format, so the test
        // passes with 12-hour and 24-hour clocks alike.
        QCOMPARE(timer.tip(), "Kudora Timer Paused until " +
                                  QLocale().toString(QTime(12, 3), QLocale::ShortFormat));
        // Two-minute compliments: none while paused, the count starts again when it ends.
        QCOMPARE(timer.Advance("2", minute(1)), Outcome::Nothing);
        QCOMPARE(timer.Advance("2", minute(2)), Outcome::Nothing);
        // The tick that ends the pause is not counted. The count is 0 here, 1 at minute 4 and 2 at
        // minute 5, where the compliment is due; had this tick counted, it would come at minute 4.
        QCOMPARE(timer.Advance("2", minute(3)), Outcome::PauseEnded);
        QCOMPARE(timer.tip(), QStringLiteral("Kudora Timer On"));
        QCOMPARE(timer.Advance("2", minute(4)), Outcome::Nothing);
        QCOMPARE(timer.Advance("2", minute(5)), Outcome::Due);
        // Turning the timer off shows "Off" whatever the pause; the window ends the pause then.
        timer.Pause(minute(60));
        QCOMPARE(timer.Apply(false), QStringLiteral("Kudora Timer Off"));
        // Minute 61 is past the end of the pause at minute 60, yet a timer that is off neither
        // reports the end nor clears the pause. That is why isPaused() still holds on the next
        // line.
        QCOMPARE(timer.Advance("2", minute(61)), Outcome::Nothing);
        QVERIFY(timer.pause().isPaused());
        // Restarting it (an activation) keeps the pause.
        QVERIFY(timer.Apply(true).startsWith("Kudora Timer Paused until "));
        // Resume() ends the pause by hand and leaves the timer on, so the tip changes without
        // another Apply().
        timer.Resume();
        QCOMPARE(timer.tip(), QStringLiteral("Kudora Timer On"));
    }

    void aDueComplimentWaitsForAQuietMinute() {
        // The same time is passed to every Advance here: without a pause the timer goes by the
        // number of calls, not by the clock.
        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0));
        using Outcome = ComplimentTimer::Outcome;
        ComplimentTimer timer;
        timer.Apply(true);
        bool busy = true;
        int asked = 0;
        // Counts its calls, so the test sees when the timer asks as well as what it does with the
        // answer.
        const auto mustWait = [&] {
            ++asked;
            return busy;
        };
        QCOMPARE(timer.Advance("2", now, mustWait), Outcome::Nothing);
        QCOMPARE(asked, 0); // asked only when a compliment is due
        // The second tick reaches the interval of 2 and asks for the first time. The answer is
        // busy, so the compliment is held back instead of being dropped.
        QCOMPARE(timer.Advance("2", now, mustWait), Outcome::Nothing);
        QVERIFY(timer.waiting());
        QCOMPARE(timer.Advance("2", now, mustWait), Outcome::Nothing); // asked each minute
        QCOMPARE(asked, 2);
        busy = false;
        // The waiting compliment comes on the next tick that finds the user free, without another
        // two minutes of counting.
        QCOMPARE(timer.Advance("2", now, mustWait), Outcome::Due); // the first free minute
        QVERIFY(!timer.waiting());
        // Then the full interval again.
        QCOMPARE(timer.Advance("2", now, mustWait), Outcome::Nothing);
        // The count starts from the tick that delivered, not from the one where the compliment
        // fell due: one quiet tick, then due again.
        QCOMPARE(timer.Advance("2", now, mustWait), Outcome::Due);
        // A pause drops what waits.
        busy = true;
        // The first of these two ticks only counts; the second falls due and has to wait, which
        // sets up what Pause() must drop.
        timer.Advance("2", now, mustWait);
        timer.Advance("2", now, mustWait);
        QVERIFY(timer.waiting());
        timer.Pause(now.addSecs(60));
        QVERIFY(!timer.waiting());
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("type");
        // The action travels as an int, so the column needs no metatype for the enum.
        QTest::newRow("none") << QStringList() << int(Action::RunWindow) << ""
                              << "";
        QTest::newRow("tell") << QStringList{"--tell"} << int(Action::Tell) << ""
                              << "";
        // The lower-case "f" must come back as "F", so the code after the parser meets one
        // spelling only.
        QTest::newRow("overrides") << QStringList{"--tell", "--sex", "f", "--type", "Mother's Day"}
                                   << int(Action::Tell) << "F"
                                   << "Mother's Day";
        QTest::newRow("help wins") << QStringList{"--tell", "--help"} << int(Action::Help) << ""
                                   << "";
        QTest::newRow("version") << QStringList{"--version"} << int(Action::Version) << ""
                                 << "";
        QTest::newRow("bad sex") << QStringList{"--tell", "--sex", "X"} << int(Action::Error) << ""
                                 << "";
        QTest::newRow("missing value")
            << QStringList{"--tell", "--type"} << int(Action::Error) << ""
            << "";
        // --sex and --type are accepted only together with --tell. The "M" in this row is not
        // compared, because an error row checks only the action and the message.
        QTest::newRow("override without tell")
            << QStringList{"--sex", "M"} << int(Action::Error) << "M"
            << "";
        QTest::newRow("unknown") << QStringList{"--frob"} << int(Action::Error) << ""
                                 << "";
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QString, sex);
        QFETCH(QString, type);
        const auto line = MainCommandLine::Parse(args);
        QCOMPARE(int(line.action), action);
        // After an error the other fields are not looked at; what counts is that the user gets a
        // message.
        if (action != int(Action::Error)) {
            QCOMPARE(line.sex, sex);
            QCOMPARE(line.type, type);
        } else {
            QVERIFY(!line.error.isEmpty());
        }
    }

    void storedFontOverTheDesign() {
        const QFont design = StoredFont::DesignFont();
        QCOMPARE(design.pointSizeF(), 9.75);
        QVERIFY(design.bold());
        // Settings with nothing stored must leave every part of the design's font and colour as it
        // is.
        MainSettings empty;
        StoredFont kept = StoredFont::Apply(empty, design, Qt::black);
        QCOMPARE(kept.font, design);
        QCOMPARE(kept.color, QColor(Qt::black));

        MainSettings stored;
        stored.FontName = "DejaVu Serif";
        stored.FontSize = "14";
        // The three readable flags mix "False", "true" and "True", so the reading must not depend
        // on the case of the first letter.
        stored.FontBold = "False";
        stored.FontItalic = "true";
        stored.FontUnderLine = "True";
        stored.FontStrikethru = "nonsense"; // unreadable: the design's value stays
        // 16711680 is 255 * 65536, so only the highest of the three colour bytes is set. That byte
        // is blue here, not red as in the usual RRGGBB order, hence QColor(0, 0, 255) below.
        stored.ForeColor = "16711680";
        const StoredFont applied = StoredFont::Apply(stored, design, Qt::black);
        QCOMPARE(applied.font.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(applied.font.pointSizeF(), 14.0);
        QVERIFY(!applied.font.bold());
        QVERIFY(applied.font.italic());
        QVERIFY(applied.font.underline());
        QVERIFY(!applied.font.strikeOut());
        QCOMPARE(applied.color, QColor(0, 0, 255));

        MainSettings junk;
        // Each value falls back by itself: an unreadable size gives the design's 9.75 and a
        // negative number gives the default colour.
        junk.FontSize = "huge";
        junk.ForeColor = "-5";
        const StoredFont safe = StoredFont::Apply(junk, design, Qt::black);
        QCOMPARE(safe.font.pointSizeF(), 9.75);
        QCOMPARE(safe.color, QColor(Qt::black));
    }

    void oneInstancePerUser() {
        using Result = SingleInstance::Result;
        // Held by pointer so that reset() can destroy it in the middle of the test; the destructor
        // is what gives up the lock.
        auto first = std::make_unique<SingleInstance>("kudorix-test");
        QCOMPARE(first->TryAcquire(), Result::Acquired);
        SingleInstance second("kudorix-test");
        // Both objects live in one process, so the lock must belong to the object. A lock owned by
        // the process as a whole would let the second one in.
        QCOMPARE(second.TryAcquire(), Result::HeldByAnother);
        first.reset();
        // The same object may try again after being refused.
        QCOMPARE(second.TryAcquire(), Result::Acquired);
    }

    // Whatever a crash, a power loss or a hand left at the lock's place, the program starts:
    // a file of any content is locked, anything else is reported and passed by, and nothing
    // there may block (a FIFO opened for writing would wait for a reader for ever).
    void whatLiesAtTheLocksPlaceNeverKeepsTheProgramOut_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("locked");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty, as a power cut leaves it") << "file" << QByteArray() << true;
        // The length is given because the text holds a zero byte; without it the array would end
        // after the first two bytes.
        QTest::newRow("random bytes") << "file" << QByteArray("\x01\xff\x00junk\n", 8) << true;
        // Carries this machine's own name, so the number is the only sign that the owner is gone.
        // It is far above the highest process number Linux hands out.
        QTest::newRow("a dead process") << "file"
                                        << "2147483600\nkudorix\n" + host + "\n"
                                        << true;
        // Process 1 is always running on Linux, so a check of the number alone would take this
        // lock for a live one.
        QTest::newRow("another host's lock")
            << "file" << QByteArray("1\nkudorix\nelsewhere\n") << true;
        QTest::newRow("negative pid") << "file" << QByteArray("-5\nkudorix\n") << true;
        QTest::newRow("overflowing pid")
            << "file" << QByteArray("99999999999999999999999\nkudorix\n") << true;
        QTest::newRow("a folder") << "folder" << QByteArray() << false;
        QTest::newRow("a FIFO") << "fifo" << QByteArray() << false;
        // For a link, the content column holds the target instead of the bytes of a file.
        QTest::newRow("a link to a zero device") << "link" << QByteArray("/dev/zero") << false;
    }
    void whatLiesAtTheLocksPlaceNeverKeepsTheProgramOut() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, locked);
        const QString folder = m_env.filePath("odd-lock");
        // All rows use the same folder. What the last row left must go first, because mkfifo and
        // symlink fail when the name is already taken.
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/kudorix.lock";
        const QByteArray native = QFile::encodeName(path);
        if (kind == "file") {
            // The file is closed when this block ends, so its content is on disk before the
            // instance opens it.
            QFile lock(path);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(content);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "fifo") {
            // Nothing ever opens the other end, so a plain blocking open for writing would hang
            // here.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else {
            QCOMPARE(::symlink(content.constData(), native.constData()), 0);
        }
        QElapsedTimer clock;
        clock.start();
        SingleInstance instance("kudorix", folder);
        const SingleInstance::Result result = instance.TryAcquire();
        // Catches a slow way out, such as waiting for a lock to go stale. A real block would never
        // reach this line.
        QVERIFY(clock.elapsed() < 2000);
        if (locked) {
            QCOMPARE(result, SingleInstance::Result::Acquired);
            // Shows that the lock is truly held and not merely reported: the old content must not
            // keep a second instance from being refused.
            SingleInstance second("kudorix", folder);
            QCOMPARE(second.TryAcquire(), SingleInstance::Result::HeldByAnother);
        } else {
            // Failed differs from HeldByAnother: the caller may start anyway, and the message
            // names the path so that the user can clear it.
            QCOMPARE(result, SingleInstance::Result::Failed);
            QVERIFY2(instance.errorText().contains(path) &&
                         instance.errorText().contains("starting anyway"),
                     qPrintable(instance.errorText()));
        }
    }

    void aLockThatCannotBeWrittenIsReportedNotTakenForAnotherInstance() {
        // Root passes over the permission bits, so the lock would succeed and the test would fail
        // for no reason.
        if (::geteuid() == 0)
            QSKIP("root writes anywhere");
        const QString folder = m_env.filePath("readonly");
        QVERIFY(QDir().mkpath(folder));
        // The folder can be entered and listed, but no file can be created in it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        SingleInstance instance("kudorix", folder);
        QCOMPARE(instance.TryAcquire(), SingleInstance::Result::Failed);
        QVERIFY(instance.errorText().contains(folder));
    }

    void theLockFolderIsPrivate() {
        const QString open = m_env.filePath("open");
        QVERIFY(QDir().mkpath(open));
        QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther | QFile::WriteOther);
        // A folder that others can enter and write to is refused, although this user owns it.
        QVERIFY(!SingleInstance::IsPrivateFolder(open));
        const QString link = m_env.filePath("link");
        QVERIFY(QFile::link(open, link));
        QVERIFY(!SingleInstance::IsPrivateFolder(link));
        // With the target now private, the link is still refused, so the check must look at the
        // link itself and not follow it.
        QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(SingleInstance::IsPrivateFolder(open));
        QVERIFY(!SingleInstance::IsPrivateFolder(link)); // a link stays a link

        // Without a runtime folder the lock goes into one only this user can reach.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        // Points the cache at the test's own folder, so the fallback does not create anything in
        // the real one.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_env.filePath("cache")));
        QString error;
        const QString folder = SingleInstance::LockFolder(&error);
        // Put back before the checks, because a failing QVERIFY2 leaves the method at once and
        // would skip this line.
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY2(!folder.isEmpty(), qPrintable(error));
        QVERIFY(folder.startsWith(m_env.filePath("cache")));
        QVERIFY(SingleInstance::IsPrivateFolder(folder));
    }
};

// Creates a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestMainLogic)
#include "test_main_logic.moc"
