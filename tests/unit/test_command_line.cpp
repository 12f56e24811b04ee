// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kudorix's command line.
#include "kudorix/logic/CommandLine.h"

#include <QTest>

using namespace kudora;
using Action = MainCommandLine::Action;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Actions travel through the table as int, so the enum needs no metatype declaration. The sex
    // and type columns are compared just for rows that expect no error.
    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("type");
        QTest::newRow("none") << QStringList() << int(Action::RunWindow) << ""
                              << "";
        QTest::newRow("tell") << QStringList{"--tell"} << int(Action::Tell) << ""
                              << "";
        // The lower-case f must come back as the code F, while the type keeps its blank and
        // apostrophe, since the arguments arrive already split.
        QTest::newRow("overrides") << QStringList{"--tell", "--sex", "f", "--type", "Mother's Day"}
                                   << int(Action::Tell) << "F"
                                   << "Mother's Day";
        // Help beats a command given before it, so asking for help does not also tell a
        // compliment.
        QTest::newRow("help wins") << QStringList{"--tell", "--help"} << int(Action::Help) << ""
                                   << "";
        QTest::newRow("version") << QStringList{"--version"} << int(Action::Version) << ""
                                 << "";
        QTest::newRow("version, short") << QStringList{"-V"} << int(Action::Version) << ""
                                        << "";
        QTest::newRow("bad sex") << QStringList{"--tell", "--sex", "X"} << int(Action::Error) << ""
                                 << "";
        // The option is the last argument, so there is nothing left to take as its value.
        QTest::newRow("missing value")
            << QStringList{"--tell", "--type"} << int(Action::Error) << ""
            << "";
        // A sex means something just together with --tell. The M in the sex column is not
        // compared, because the row expects an error.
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
        if (action != int(Action::Error)) {
            // An absent sex becomes a null QString, which compares equal to the "" in the table.
            QCOMPARE(line.sex ? GenderCode(*line.sex) : QString(), sex);
            QCOMPARE(line.type, type);
        } else {
            // A refused command line must say why; the wording itself is left open.
            QVERIFY(!line.error.isEmpty());
        }
    }

    // The commands to the running program, each alone, with what it carries.
    void commandsToTheRunningProgram_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("pauseSeconds");
        QTest::addColumn<bool>("tomorrowOrOn"); // until tomorrow for --pause, on for --timer
        QTest::newRow("show") << QStringList{"--show"} << int(Action::Show) << 0 << false;
        QTest::newRow("tell now") << QStringList{"--tell-now"} << int(Action::TellNow) << 0
                                  << false;
        // One hour arrives as 3600 seconds with the tomorrow flag off.
        QTest::newRow("pause an hour")
            << QStringList{"--pause", "1h"} << int(Action::Pause) << 3600 << false;
        // The word, in whatever case it is shown here, sets the flag and leaves the seconds at 0,
        // so a reader of the result must look at the flag before taking 0 as a length.
        QTest::newRow("pause tomorrow")
            << QStringList{"--pause", "Tomorrow"} << int(Action::Pause) << 0 << true;
        QTest::newRow("pause without a length")
            << QStringList{"--pause"} << int(Action::Error) << 0 << false;
        QTest::newRow("pause, a bad length")
            << QStringList{"--pause", "soon"} << int(Action::Error) << 0 << false;
        QTest::newRow("resume") << QStringList{"--resume"} << int(Action::Resume) << 0 << false;
        QTest::newRow("timer on") << QStringList{"--timer", "on"} << int(Action::Timer) << 0
                                  << true;
        QTest::newRow("timer off")
            << QStringList{"--timer", "Off"} << int(Action::Timer) << 0 << false;
        // The timer takes the words on and off, here in differing case, but not a number.
        QTest::newRow("timer, neither")
            << QStringList{"--timer", "1"} << int(Action::Error) << 0 << false;
        QTest::newRow("status") << QStringList{"--status"} << int(Action::Status) << 0 << false;
        QTest::newRow("quit") << QStringList{"--quit"} << int(Action::Quit) << 0 << false;
        // Two commands are refused together instead of the first or the last one winning.
        QTest::newRow("two at once")
            << QStringList{"--quit", "--show"} << int(Action::Error) << 0 << false;
        QTest::newRow("with --tell")
            << QStringList{"--tell", "--tell-now"} << int(Action::Error) << 0 << false;
        // An override belongs to --tell, so a command to the running program refuses it even
        // though M is a valid sex.
        QTest::newRow("with --sex")
            << QStringList{"--show", "--sex", "M"} << int(Action::Error) << 0 << false;
        QTest::newRow("help still wins")
            << QStringList{"--quit", "--help"} << int(Action::Help) << 0 << false;
    }
    void commandsToTheRunningProgram() {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(int, pauseSeconds);
        QFETCH(bool, tomorrowOrOn);
        const auto line = MainCommandLine::Parse(args);
        QCOMPARE(int(line.action), action);
        // Checked both ways: an error has a text, and a line that was understood has none.
        QCOMPARE(line.error.isEmpty(), action != int(Action::Error));
        // What a command carries is compared just for the two that carry something; in the other
        // rows the last two columns are mere fillers.
        if (line.action == Action::Pause) {
            QCOMPARE(line.pauseSeconds, pauseSeconds);
            QCOMPARE(line.pauseUntilTomorrow, tomorrowOrOn);
        } else if (line.action == Action::Timer) {
            QCOMPARE(line.timerOn, tomorrowOrOn);
        }
    }

    // A pause's length: units once each and in any order, a bare number as seconds, nothing
    // beyond a day.
    void pauseLength_data() {
        QTest::addColumn<QString>("text");
        // No accepted length is negative, so -1 can stand for an empty result without hiding a
        // real one.
        QTest::addColumn<int>("seconds"); // -1: none
        QTest::newRow("hours") << "1h" << 3600;
        QTest::newRow("minutes") << "30m" << 1800;
        QTest::newRow("seconds") << "90s" << 90;
        QTest::newRow("capitals") << "2H" << 7200;
        QTest::newRow("plain seconds") << "600" << 600;
        // Zero is a length of its own, not a missing one.
        QTest::newRow("zero") << "0" << 0;
        // The units add up: 3600 + 1800 = 5400, and the next row gives the same sum with the
        // minutes first.
        QTest::newRow("combined") << "1h30m" << 5400;
        QTest::newRow("any order") << "30m1h" << 5400;
        // The limit itself is allowed: 24 × 3600 = 86400. One second more, 86401, is refused in
        // either way of writing it.
        QTest::newRow("a whole day") << "24h" << 86400;
        QTest::newRow("a day in seconds") << "86400" << 86400;
        QTest::newRow("past a day") << "24h1s" << -1;
        QTest::newRow("past a day in seconds") << "86401" << -1;
        // Twenty nines do not fit even 64 bits, so the digits must be refused while they are read
        // and not wrap round into a small, valid length.
        QTest::newRow("huge") << "99999999999999999999h" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("unit alone") << "h" << -1;
        QTest::newRow("unit twice") << "1h1h" << -1;
        // A bare number counts as seconds when it stands alone; after a unit it is refused, not
        // read as 30 seconds.
        QTest::newRow("number after a unit") << "1h30" << -1;
        QTest::newRow("negative") << "-5m" << -1;
        QTest::newRow("blank inside") << "1 h" << -1;
        QTest::newRow("days") << "1d" << -1;
        // This is the Arabic-Indic digit one. Unicode counts it as a digit, as QChar::isDigit()
        // does, so the check has to ask for ASCII digits.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661h") << -1;
    }
    void pauseLength() {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        const std::optional<int> parsed = MainCommandLine::ParsePauseLength(text);
        QCOMPARE(parsed.value_or(-1), seconds);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
