// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' command lines answered where there is no display at all (a terminal over ssh,
// the making of the manual pages): only a window needs one.
#include "KudoraVersion.h"

#include <QProcess>
#include <QTest>

// Each row starts a built program as a child process with the display settings taken out of its
// environment, then compares exit status, standard output and error output. The rows share three
// statuses: 0 for a request answered or silently passed over, 2 for a command line that is wrong,
// and 1 for a window that could not be shown.
class TestNoDisplay : public QObject {
    Q_OBJECT

private slots:
    void answeredWithoutADisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        // An exit status alone would not tell a right answer from a wrong one, so each row gives
        // the two texts below as well. Left empty, either one means that the stream must stay
        // empty.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // the start of what it prints
        QTest::addColumn<QString>("err"); // something it says on its error output

        const QString kudorix = "kudorix", saver = "kudora-saver";
        // Taken from the same header as the build, so a new version number needs no change here.
        // In the rows, + binds tighter than <<, so the pieces are joined before they go into the
        // table.
        const QString version = KUDORA_VERSION_STRING;
        QTest::newRow("kudorix -V")
            << kudorix << QStringList{"-V"} << 0 << "Kudora " + version + "\n"
            << "";
        QTest::newRow("kudorix --version")
            << kudorix << QStringList{"--version"} << 0 << "Kudora " + version + "\n"
            << "";
        QTest::newRow("kudorix -h") << kudorix << QStringList{"-h"} << 0 << "Usage: kudorix"
                                    << "";
        QTest::newRow("kudorix --help") << kudorix << QStringList{"--help"} << 0 << "Usage: kudorix"
                                        << "";
        QTest::newRow("kudorix, two dashes unknown") << kudorix << QStringList{"--frob"} << 2 << ""
                                                     << "unknown option \"--frob\"";
        QTest::newRow("kudorix, one dash unknown") << kudorix << QStringList{"-x"} << 2 << ""
                                                   << "unknown option \"-x\"";
        QTest::newRow("kudorix, a word") << kudorix << QStringList{"tell"} << 2 << ""
                                         << "unknown option \"tell\"";
        // Qt's options are passed over together with their values: xcb is not reported as an
        // unknown word, as "tell" is above. The version is printed although xcb could reach no
        // display, so the answer must come before any window system is loaded.
        QTest::newRow("kudorix, Qt's options are Qt's")
            << kudorix << QStringList{"-platform", "xcb", "-reverse", "-V"} << 0
            << "Kudora " + version + "\n"
            << "";

        QTest::newRow("saver -h") << saver << QStringList{"-h"} << 0 << "Usage: kudora-saver"
                                  << "";
        QTest::newRow("saver --help")
            << saver << QStringList{"--help"} << 0 << "Usage: kudora-saver"
            << "";
        QTest::newRow("saver -V") << saver << QStringList{"-V"} << 0
                                  << "kudora-saver " + version + "\n"
                                  << "";
        QTest::newRow("saver --version")
            << saver << QStringList{"--version"} << 0 << "kudora-saver " + version + "\n"
            << "";
        // Display :9 is never tried, because help is answered first.
        QTest::newRow("saver, Qt's options before --help")
            << saver << QStringList{"-display", ":9", "--help"} << 0 << "Usage: kudora-saver"
            << "";
        QTest::newRow("saver, two dashes unknown") << saver << QStringList{"--frob"} << 2 << ""
                                                   << "unknown option \"--frob\"";
        // The known -root does not start the saver before the rest is read. The later mistake
        // still ends the run with 2, not with the 1 of a missing display.
        QTest::newRow("saver, a module option unknown")
            << saver << QStringList{"-root", "-frob"} << 2 << ""
            << "unknown option \"-frob\"";
        QTest::newRow("saver, a module option without its value")
            << saver << QStringList{"-root", "-speed"} << 2 << ""
            << "-speed needs a value";
        // XScreenSaver 6 writes the module's options with two dashes: known ones are read (the
        // mistake named is the one after them), and one not known still fails.
        QTest::newRow("saver, two-dash module options, one unknown")
            << saver << QStringList{"--root", "--type", "Scroll", "--frob"} << 2 << ""
            << "unknown option \"--frob\"";
        QTest::newRow("saver, a two-dash module option without its value")
            << saver << QStringList{"--window-id", "0x2a00007", "--speed"} << 2 << ""
            << "--speed needs a value";
        QTest::newRow("saver, a two-dash window id that is none")
            << saver << QStringList{"--window-id", "zz"} << 2 << ""
            << "\"zz\" is not a window id";
        // An option it does not know never ends quietly with 0: a host would start it again.
        QTest::newRow("saver, one dash unknown")
            << saver << QStringList{"-frob", "-root"} << 2 << ""
            << "unknown option \"-frob\"";
        // A dash does not stand in for the slash: -s is an unknown option, while /s further down
        // is known and gets as far as needing a display.
        QTest::newRow("saver -s") << saver << QStringList{"-s"} << 2 << ""
                                  << "unknown option \"-s\"";
        // A screen saver switch it does not know opens nothing, silently, as before.
        QTest::newRow("saver, a blank before /s") << saver << QStringList{" /s"} << 0 << ""
                                                  << "";
        QTest::newRow("saver /x") << saver << QStringList{"/x"} << 0 << ""
                                  << "";
        // There is no saver password to change: "/a" opens nothing either.
        QTest::newRow("saver /a HANDLE") << saver << QStringList{"/a", "1234"} << 0 << ""
                                         << "";
        QTest::newRow("saver /A") << saver << QStringList{"/A"} << 0 << ""
                                  << "";
        // A window without a display: said, naming it, and a plain failure, not Qt's abort.
        const QString none = "no display could be opened: DISPLAY is not set";
        QTest::newRow("kudorix") << kudorix << QStringList{} << 1 << "" << none;
        // A display named on the command line is the one the message reports, in place of the
        // unset DISPLAY.
        QTest::newRow("kudorix -display :999")
            << kudorix << QStringList{"-display", ":999"} << 1 << ""
            << "no display could be opened: the X display \":999\" cannot be reached";
        QTest::newRow("saver /s") << saver << QStringList{"/s"} << 1 << "" << none;
        QTest::newRow("saver /c") << saver << QStringList{"/c"} << 1 << "" << none;
        QTest::newRow("saver -root") << saver << QStringList{"-root"} << 1 << "" << none;
        // The name has a blank in it and is passed as one argument. The message must give it back
        // whole, in quotes.
        QTest::newRow("saver, a junk display name")
            << saver << QStringList{"-display", "no such: display", "/s"} << 1 << ""
            << "no display could be opened: the X display \"no such: display\" cannot be reached";
    }
    void answeredWithoutADisplay() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess process;
        // Starting from the real environment keeps what the programs may need to run, such as
        // library paths. The names below are then taken out one by one.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
              "XSCREENSAVER_WINDOW", "XDG_SESSION_TYPE"})
            env.remove(name);
        // LANGUAGE, LC_ALL and LC_MESSAGES would outrank LANG, which is why they are removed
        // above. With this locale the messages stay in English, as the rows expect them.
        env.insert("LANG", "C.UTF-8");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KUDORA_TEST_BIN_DIR "/") + program, args);
        // False also when the program could not be started. One that opened a window and stayed
        // there would fail here after 30 seconds.
        QVERIFY(process.waitForFinished(30000));
        const QString said = QString::fromUtf8(process.readAllStandardOutput());
        const QString complained = QString::fromUtf8(process.readAllStandardError());
        // Checked before the exit code, which means nothing after a crash. An abort inside Qt
        // would be caught here.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == status,
                 qPrintable(QString::number(process.exitCode()) + ": " + complained));
        // Every text starts with the empty string, so startsWith would let unexpected output
        // through. An empty expectation is therefore compared exactly.
        if (out.isEmpty())
            QCOMPARE(said, QString());
        else
            QVERIFY2(said.startsWith(out), qPrintable(said));
        // The same for the error output: contains is true for an empty string, so silence needs
        // its own check.
        if (err.isEmpty())
            QCOMPARE(complained, QString());
        else
            QVERIFY2(complained.contains(err), qPrintable(complained));
    }
};

// The test must itself run where there is no display, so it uses the main function without a GUI.
QTEST_GUILESS_MAIN(TestNoDisplay)
#include "test_no_display.moc"
