// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The minute count, the pause and the wait for a quiet minute of timed compliments.
#include "kudorix/logic/ComplimentTimer.h"
#include "settings/MainSettings.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

using namespace kudora;

// Drives the timer with fixed times and counted calls, so no case waits for a real minute. The
// _data slots feed the test of the same name one row at a time, and each test builds its own timer
// or pause, so the order of the tests does not matter.
class TestComplimentTimer : public QObject {
    Q_OBJECT
private slots:
    // The stored text as the settings read it: no plain number is 10.
    void timerRule_data() {
        // The texts go through ReadSettingKeys rather than straight into the timer, so a row
        // covers both the parsing and the count. With 2.5, counts 1 and 2 are still below the
        // setting and 3 is the first to reach it.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("ticks"); // ticks until the first compliment
        QTest::newRow("10") << "10" << 10;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("2.5 fires on the third") << "2.5" << 3;
        QTest::newRow("0 fires every tick") << "0" << 1;
        QTest::newRow("not a number counts as 10") << "ten" << 10;
        QTest::newRow("trailing text is not a number") << "5min" << 10;
        QTest::newRow("beyond 16 bits still fires") << "40000" << 40000;
    }
    void timerRule() {
        QFETCH(QString, stored);
        MainSettings values;
        ReadSettingKeys(MainSettingKeys(), {{"TimerMinutes", stored}}, values);
        const double minutes = values.TimerMinutes;
        QFETCH(int, ticks);
        ComplimentTimer timer;
        QCOMPARE(timer.Apply(true), QStringLiteral("Kudora Timer On"));
        // Checks the ticks before the last one; with ticks = 1 the loop does not run and the first
        // tick must fire.
        for (int i = 1; i < ticks; ++i)
            QVERIFY(!timer.Tick(minutes));
        QVERIFY(timer.Tick(minutes));
        // Firing sets the count back to 0, which is why the second round below needs as many ticks
        // as the first.
        QCOMPARE(timer.minuteCount(), 0);
        // Then again after as many ticks.
        for (int i = 1; i < ticks; ++i)
            QVERIFY(!timer.Tick(minutes));
        QVERIFY(timer.Tick(minutes));
    }

    void timerStates() {
        ComplimentTimer timer;
        QVERIFY(!timer.enabled());
        QCOMPARE(timer.interval(), 0);
        QVERIFY(!timer.Tick(1)); // off: ticks do nothing
        timer.Apply(true);
        // 60000 milliseconds is one minute, so one tick stands for one minute; a timer that is off
        // reports 0.
        QCOMPARE(timer.interval(), 60000);
        // Both ticks stay below 10, so neither fires and the count stands at 2 when the timer is
        // stopped.
        timer.Tick(10);
        timer.Tick(10);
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
        auto at = [](QDate d, int h, int m) {
            return QDateTime(d, QTime(h, m));
        };
        QTest::newRow("afternoon")
            << at(day, 15, 20) << at(day, 16, 20) << at(day.addDays(1), 6, 0);
        // 23:30 plus an hour is 00:30 on the next date, while the longer pause ends at 6:00 on
        // that same date.
        QTest::newRow("late evening: the hour ends tomorrow")
            << at(day, 23, 30) << at(day.addDays(1), 0, 30) << at(day.addDays(1), 6, 0);
        QTest::newRow("after midnight: this morning")
            << at(day, 1, 0) << at(day, 2, 0) << at(day, 6, 0);
        // Six o'clock itself already belongs to the new day. Were it counted as still ahead, the
        // pause would end the moment it began.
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
        QTest::newRow("now: ended") << "2026-12-16T12:00:00" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("junk") << "tomorrow" << false;
        QTest::newRow("impossible date") << "2026-13-45T99:00" << false;
    }
    void aStoredPauseCountsOnlyInTheFuture() {
        QFETCH(QString, stored);
        QFETCH(bool, paused);
        TimerPause pause;
        // The current time is passed in, so the rows hold whatever the real date: noon is the
        // border, and a pause that ends exactly then is over.
        pause.Restore(stored, QDateTime(QDate(2026, 12, 16), QTime(12, 0)));
        QCOMPARE(pause.isPaused(), paused);
        // An accepted pause must give back the very text it was read from, so saving and restoring
        // it does not change it.
        QCOMPARE(pause.StoredText(), paused ? stored : QString());
    }

    void pausedTimer() {
        const QDateTime start(QDate(2026, 12, 16), QTime(12, 0));
        auto minute = [&](int n) {
            return start.addSecs(60 * n);
        };
        using Outcome = ComplimentTimer::Outcome;
        ComplimentTimer timer;
        timer.Apply(true);
        // The pause ends at 12:03, three calls of Advance away.
        timer.Pause(minute(0).addSecs(3 * 60));
        QCOMPARE(timer.tip(), "Kudora Timer Paused until " +
                                  QLocale().toString(QTime(12, 3), QLocale::ShortFormat));
        // Two-minute compliments: none while paused, the count starts again when it ends.
        QCOMPARE(timer.Advance(2, minute(1)), Outcome::Nothing);
        QCOMPARE(timer.Advance(2, minute(2)), Outcome::Nothing);
        // The minute that ends the pause reports just that and does not count towards the next
        // compliment: minutes 4 and 5 make the two that are needed.
        QCOMPARE(timer.Advance(2, minute(3)), Outcome::PauseEnded);
        QCOMPARE(timer.tip(), QStringLiteral("Kudora Timer On"));
        QCOMPARE(timer.Advance(2, minute(4)), Outcome::Nothing);
        QCOMPARE(timer.Advance(2, minute(5)), Outcome::Due);
        // Turning the timer off shows "Off" whatever the pause; the window ends the pause then.
        timer.Pause(minute(60));
        QCOMPARE(timer.Apply(false), QStringLiteral("Kudora Timer Off"));
        // Minute 61 lies past the pause's end at 60, yet a timer that is off does not look at it,
        // so the pause still stands.
        QCOMPARE(timer.Advance(2, minute(61)), Outcome::Nothing);
        QVERIFY(timer.pause().isPaused());
        // Restarting it (an activation) keeps the pause.
        QVERIFY(timer.Apply(true).startsWith("Kudora Timer Paused until "));
        timer.Resume();
        QCOMPARE(timer.tip(), QStringLiteral("Kudora Timer On"));
    }

    void aDueComplimentWaitsForAQuietMinute() {
        // The same time is passed to all the calls: the interval is counted in calls of Advance,
        // not read from the clock.
        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0));
        using Outcome = ComplimentTimer::Outcome;
        ComplimentTimer timer;
        timer.Apply(true);
        bool busy = true;
        int asked = 0;
        // Counts how often it is asked, to show when the timer consults it as well as what it does
        // with the answer.
        const auto mustWait = [&] {
            ++asked;
            return busy;
        };
        QCOMPARE(timer.Advance(2, now, mustWait), Outcome::Nothing);
        QCOMPARE(asked, 0); // asked only when a compliment is due
        QCOMPARE(timer.Advance(2, now, mustWait), Outcome::Nothing);
        QVERIFY(timer.waiting());
        QCOMPARE(timer.Advance(2, now, mustWait), Outcome::Nothing); // asked each minute
        QCOMPARE(asked, 2);
        busy = false;
        // The compliment held back comes in the first call that finds nothing in the way, without
        // another two minutes of counting.
        QCOMPARE(timer.Advance(2, now, mustWait), Outcome::Due); // the first free minute
        QVERIFY(!timer.waiting());
        // Then the full interval again.
        QCOMPARE(timer.Advance(2, now, mustWait), Outcome::Nothing);
        QCOMPARE(timer.Advance(2, now, mustWait), Outcome::Due);
        // A pause drops what waits.
        busy = true;
        // Two calls reach the interval while busy, so a compliment waits again before the pause is
        // set.
        timer.Advance(2, now, mustWait);
        timer.Advance(2, now, mustWait);
        QVERIFY(timer.waiting());
        timer.Pause(now.addSecs(60));
        QVERIFY(!timer.waiting());
    }
};

QTEST_GUILESS_MAIN(TestComplimentTimer)
#include "test_compliment_timer.moc"
