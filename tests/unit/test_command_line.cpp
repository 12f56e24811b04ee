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
    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("type");
        QTest::newRow("none") << QStringList() << int(Action::RunWindow) << ""
                              << "";
        QTest::newRow("tell") << QStringList{"--tell"} << int(Action::Tell) << ""
                              << "";
        QTest::newRow("overrides") << QStringList{"--tell", "--sex", "f", "--type", "Mother's Day"}
                                   << int(Action::Tell) << "F"
                                   << "Mother's Day";
        QTest::newRow("help wins") << QStringList{"--tell", "--help"} << int(Action::Help) << ""
                                   << "";
        QTest::newRow("version") << QStringList{"--version"} << int(Action::Version) << ""
                                 << "";
        QTest::newRow("version, short") << QStringList{"-V"} << int(Action::Version) << ""
                                        << "";
        QTest::newRow("bad sex") << QStringList{"--tell", "--sex", "X"} << int(Action::Error) << ""
                                 << "";
        QTest::newRow("missing value")
            << QStringList{"--tell", "--type"} << int(Action::Error) << ""
            << "";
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
            QCOMPARE(line.sex ? GenderCode(*line.sex) : QString(), sex);
            QCOMPARE(line.type, type);
        } else {
            QVERIFY(!line.error.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
