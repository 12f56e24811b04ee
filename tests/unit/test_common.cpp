// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ForcedExitSave.h"
#include "base/NumberText.h"
#include "base/PathText.h"
#include "base/SessionRuntimeFolder.h"
#include "base/Twips.h"
#include "base/WindowSystemOptions.h"
#include "base/WindowSystemStart.h"
#include "widgets/ColorValue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace kudora;

class TestCommon : public QObject {
    Q_OBJECT
private slots:
    // Stored folders as either system wrote them; each becomes one path to the file.
    void fileInFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        // Backslashes within the folder stay as they are; the name is joined on with a slash
        // whatever system wrote the folder.
        QTest::newRow("plain") << "c:\\program files\\kudora"
                               << "c:\\program files\\kudora/comps.va";
        // The closing backslash is replaced by the slash, not followed by one, so there is a
        // single separator.
        QTest::newRow("ends in backslash") << "c:\\kudora\\"
                                           << "c:\\kudora/comps.va";
        QTest::newRow("ends in slash") << "/usr/share/kudora/"
                                       << "/usr/share/kudora/comps.va";
        QTest::newRow("trailing blanks dropped") << "/opt/kudora  "
                                                 << "/opt/kudora/comps.va";
        // Blanks at the end go just when no separator stands before them. Here they stay, and the
        // name follows them with no slash put in between.
        QTest::newRow("separator then blanks kept as is") << "/opt/kudora/  "
                                                          << "/opt/kudora/  comps.va";
        QTest::newRow("leading blanks kept") << "  /opt/k"
                                             << "  /opt/k/comps.va";
        // An empty folder gives a path at the root, not a name relative to the current folder. A
        // folder of blanks is cut down to the same case below.
        QTest::newRow("empty") << ""
                               << "/comps.va";
        QTest::newRow("only blanks") << "   "
                                     << "/comps.va";
    }
    void fileInFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(FileInFolder(folder, "comps.va"), expected);
    }

    // Only a folder like the one the login manager makes is taken for the session's: the
    // user's own, closed to others; Qt would refuse any other with a warning.
    void usersRuntimeFolder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<uint>("owner"); // whose folder is asked for, beside the user's
        QTest::addColumn<bool>("taken");
        const uint me = getuid();
        QTest::newRow("the user's, closed") << "folder" << 0700 << me << true;
        QTest::newRow("open to others") << "folder" << 0755 << me << false;
        // Without the execute bit even the owner cannot reach what lies in the folder, so mode
        // 0600 is too narrow just as 0755 is too wide.
        QTest::newRow("not even the user's way in") << "folder" << 0600 << me << false;
        // The folder carries the other user's number as its name but is made by the user running
        // the test, so its real owner does not match the one asked for.
        QTest::newRow("someone else's") << "folder" << 0700 << me + 1 << false;
        QTest::newRow("a file") << "file" << 0700 << me << false;
        // The link's target is a folder that would pass by itself, owned by the user with mode
        // 0700, so being a link is the one reason to refuse it.
        QTest::newRow("a link to the user's folder") << "link" << 0700 << me << false;
        QTest::newRow("none") << "none" << 0700 << me << false;
    }
    void usersRuntimeFolder() {
        QFETCH(QString, kind);
        QFETCH(int, permissions);
        QFETCH(uint, owner);
        QFETCH(bool, taken);
        QTemporaryDir base;
        // The folder asked for is the one named after the user's number below the base, as in
        // /run/user/1000.
        const QString path = base.filePath(QString::number(owner));
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == "link") {
            QVERIFY(QDir().mkdir(base.filePath("real")));
            QVERIFY(QFile::setPermissions(base.filePath("real"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY(QFile::link(base.filePath("real"), path));
        }
        // mkdir() and open() leave the mode to the umask, so it is set outright. With "none" there
        // is nothing to change, and chmod() on a link would reach its target, which has its mode
        // already.
        if (kind != "none" && kind != "link")
            QCOMPARE(chmod(QFile::encodeName(path).constData(), mode_t(permissions)), 0);
        // A refused folder gives an empty path, which is how the caller tells it from one that was
        // taken.
        QCOMPARE(SessionRuntimeFolder::UsersFolder(base.path(), owner), taken ? path : QString());
    }

    // A runtime folder the environment names is never replaced; without one the user's is.
    void runtimeFolderAdopted() {
        // The variable belongs to the whole process, so its value is kept to be put back at the
        // end for the tests that follow.
        const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir base;
        const QString mine = base.filePath(QString::number(getuid()));
        QVERIFY(QDir().mkdir(mine));
        // Mode 0700 makes this a folder that would be taken, so the first check below proves that
        // the set variable held it off, not a fault in the folder.
        QCOMPARE(chmod(QFile::encodeName(mine).constData(), 0700), 0);
        qputenv("XDG_RUNTIME_DIR", "/elsewhere");
        SessionRuntimeFolder::AdoptWhenUnset(base.path());
        QCOMPARE(qgetenv("XDG_RUNTIME_DIR"), QByteArray("/elsewhere"));
        qunsetenv("XDG_RUNTIME_DIR");
        SessionRuntimeFolder::AdoptWhenUnset(base.path());
        QCOMPARE(qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(mine));
        // The call before has just set the variable; without clearing it the next call would find
        // it set and prove nothing.
        qunsetenv("XDG_RUNTIME_DIR");
        // No such base exists, so there is nothing to adopt, and the variable must stay unset
        // instead of naming a missing folder.
        SessionRuntimeFolder::AdoptWhenUnset(base.filePath("nobody"));
        QVERIFY(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
        // A null value means that the variable was not set before, and the last step has left it
        // unset as well.
        if (!before.isNull())
            qputenv("XDG_RUNTIME_DIR", before);
    }

    // A language name is two or three letters, perhaps with a territory of two; anything else
    // (a path above all) names no file.
    void inLanguage_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // The language goes in before the extension: comps.va with de becomes comps.de.va.
        QTest::newRow("language") << "/d/comps.va"
                                  << "de"
                                  << "/d/comps.de.va";
        QTest::newRow("three letters") << "/d/comps.va"
                                       << "haw"
                                       << "/d/comps.haw.va";
        QTest::newRow("with territory") << "/d/comps.va"
                                        << "pt_BR"
                                        << "/d/comps.pt_BR.va";
        // Either case is accepted, and the name goes into the path as it was given, not brought
        // into the usual form.
        QTest::newRow("either case") << "/d/comps.va"
                                     << "Pt_br"
                                     << "/d/comps.Pt_br.va";
        QTest::newRow("none") << "/d/comps.va"
                              << ""
                              << "";
        QTest::newRow("one letter") << "/d/comps.va"
                                    << "d"
                                    << "";
        QTest::newRow("four letters") << "/d/comps.va"
                                      << "deut"
                                      << "";
        QTest::newRow("long territory") << "/d/comps.va"
                                        << "pt_BRA"
                                        << "";
        QTest::newRow("short territory") << "/d/comps.va"
                                         << "pt_B"
                                         << "";
        QTest::newRow("empty territory") << "/d/comps.va"
                                         << "pt_"
                                         << "";
        QTest::newRow("territory alone") << "/d/comps.va"
                                         << "_BR"
                                         << "";
        QTest::newRow("two territories") << "/d/comps.va"
                                         << "pt_BR_BR"
                                         << "";
        // Put into the name unchecked, this would lead out of the folder; the slash and the dots
        // are no letters, so it gives no path.
        QTest::newRow("a path") << "/d/comps.va"
                                << "../x"
                                << "";
        QTest::newRow("digits") << "/d/comps.va"
                                << "d1"
                                << "";
        // The second character is a letter to Unicode but not one of a to z, so a general test for
        // letters would let it through.
        QTest::newRow("letters beyond ASCII") << "/d/comps.va"
                                              << "d\u00e9"
                                              << "";
        QTest::newRow("a blank") << "/d/comps.va"
                                 << "de "
                                 << "";
        QTest::newRow("no extension") << "/d/comps"
                                      << "de"
                                      << "";
        // The dot has to be looked for after the last slash. Taken from the whole path, it would
        // split the folder's name and give /d.de.x/comps.
        QTest::newRow("a dot in the folder only") << "/d.x/comps"
                                                  << "de"
                                                  << "";
        // The name starts with its dot, so nothing stands before it that a language could follow.
        QTest::newRow("a name that is all extension") << "/d/.va"
                                                      << "de"
                                                      << "";
    }
    void inLanguage() {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(InLanguage(path, language), expected);
    }

    // The number at the start of a text counts and the rest is passed over; a text without one
    // gives 0, so a caller cannot tell "abc" from "0".
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("digits then letters") << "12abc" << 12.0;
        QTest::newRow("leading blanks") << "  7" << 7.0;
        QTest::newRow("one blank for the sign") << " 19" << 19.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("fraction then text") << "9.75pt" << 9.75;
        QTest::newRow("negative") << "-3x" << -3.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("lone point") << "." << 0.0;
        // An e belongs to the number when digits follow it: 1e3 is 1000, while 5e in the next row
        // stops before the letter and gives 5.
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("letter e alone") << "5e" << 5.0;
        // The blank ends the number; the digits on its two sides are not joined into 45.
        QTest::newRow("blank inside stops") << "4 5" << 4.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(LeadingNumber(text), expected);
    }

    // Here the whole text must be a number, blanks around it aside, and a failure is told apart
    // from 0 by an empty result.
    void strictNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << "10" << true << 10.0;
        QTest::newRow("fraction") << "2.5" << true << 2.5;
        QTest::newRow("blanks around") << " 19 " << true << 19.0;
        QTest::newRow("negative") << "-1" << true << -1.0;
        QTest::newRow("trailing text") << "12abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("word") << "ten" << false << 0.0;
        // Qt's own conversion to double takes "inf" and "nan" as numbers, so they need a refusal
        // of their own.
        QTest::newRow("infinity word") << "inf" << false << 0.0;
        QTest::newRow("nan word") << "nan" << false << 0.0;
        // The largest double is about 1.8e308, so this would become infinity.
        QTest::newRow("huge exponent") << "1e999" << false << 0.0;
    }
    void strictNumber() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, expected);
        const auto number = StrictNumber(text);
        QCOMPARE(number.has_value(), valid);
        // An empty optional must not be read, so the value is compared just for the valid rows.
        if (valid)
            QCOMPARE(*number, expected);
    }

    // A value halfway between two whole numbers goes to the even one, 2.5 to 2 but 3.5 to 4, and
    // negative values mirror this. Anything off the half goes to the nearer number.
    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("-3.5") << -3.5 << -4.0;
        QTest::newRow("2.4999") << 2.4999 << 2.0;
        QTest::newRow("2.5001") << 2.5001 << 3.0;
        // The product is about 795.012, a plain case of rounding down from a computed value.
        QTest::newRow("795.00") << 2505 * 0.31737 << 795.0;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    void flags_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // 1 true, 0 false, -1 not a flag
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("false lower") << "false" << 0;
        QTest::newRow("TRUE upper") << "TRUE" << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("minus one") << "-1" << 1;
        // Numbers other than zero are true. The fraction in the next row shows that the test comes
        // before any cutting to a whole number, which would turn 0.5 into 0.
        QTest::newRow("other number") << "42" << 1;
        QTest::newRow("fraction") << "0.5" << 1;
        QTest::newRow("yes") << "yes" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void flags() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto flag = ParseFlag(text);
        // The three outcomes are folded into one int so that a single column can hold them.
        QCOMPARE(flag.has_value() ? int(*flag) : -1, expected);
        // A text that is no flag takes the caller's fallback, whichever it is.
        if (expected < 0) {
            QCOMPARE(ReadFlag(text, true), true);
            QCOMPARE(ReadFlag(text, false), false);
        }
    }
    // The spelling is fixed, capital included, and is one that ParseFlag() above accepts.
    void flagText() {
        QCOMPARE(FlagText(true), QStringLiteral("True"));
        QCOMPARE(FlagText(false), QStringLiteral("False"));
    }

    void int16_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // 99999 for none
        QTest::newRow("six") << "6" << 6;
        QTest::newRow("minus one") << "-1" << -1;
        QTest::newRow("upper bound") << "32767" << 32767;
        QTest::newRow("lower bound") << "-32768" << -32768;
        QTest::newRow("too big") << "32768" << 99999;
        // A fraction is no error: it is rounded, and a half goes to the even number, so 2.5 gives
        // 2 and not 3.
        QTest::newRow("half rounds to even") << "2.5" << 2;
        QTest::newRow("text") << "two" << 99999;
    }
    void int16() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto value = ParseInt16(text);
        QCOMPARE(value.has_value() ? int(*value) : 99999, expected);
    }

    void colours_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red is the low byte") << "255" << QColor(255, 0, 0);
        QTest::newRow("green") << "65280" << QColor(0, 255, 0);
        QTest::newRow("blue") << "16711680" << QColor(0, 0, 255);
        // The bytes run from red at the low end to blue at the high end: 0x123456 has red 0x56,
        // green 0x34 and blue 0x12.
        QTest::newRow("mixed") << QString::number(0x123456) << QColor(0x56, 0x34, 0x12);
        QTest::newRow("black") << "0" << QColor(0, 0, 0);
        QTest::newRow("system colour code") << "-2147483640" << QColor();
        // This is 2^24, one past 0xFFFFFF, the highest number that three colour bytes can hold.
        QTest::newRow("beyond 24 bits") << "16777216" << QColor();
        QTest::newRow("not a number") << "red" << QColor();
    }
    void colours() {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        const auto color = QColorFromColorText(text);
        // A default QColor is invalid and so differs from black, which keeps "no colour" apart
        // from the text "0".
        QCOMPARE(color.value_or(QColor()), expected);
        // A colour that was read must be written back as the same text, which proves the byte
        // order in both directions.
        if (color)
            QCOMPARE(ColorText(*color), text);
    }

    // What Qt said before its window system gave up, and the line the program says instead.
    void noDisplayText_data() {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("expected");
        // The name of the display follows this text directly; with no name it ends in the blank.
        const QString xcb = "could not connect to display ";
        const QString wl = "Failed to create wl_display (No such file or directory)";
        const QString plugin = "Could not load the Qt platform plugin \"xcb\"";
        QTest::newRow("X, no DISPLAY") << QStringList{xcb, plugin} << ""
                                       << ""
                                       << "no display could be opened: DISPLAY is not set";
        // A Wayland name is given too, but no message speaks of Wayland, so the line names just
        // the system that was tried and failed.
        QTest::newRow("X, a display that is not there")
            << QStringList{xcb + ":9", plugin} << ":9"
            << "wayland-1"
            << "no display could be opened: the X display \":9\" cannot be reached";
        // With no name given, the line uses wayland-0, the name a Wayland client falls back on.
        QTest::newRow("Wayland, its default name")
            << QStringList{wl} << ""
            << ""
            << "no display could be opened: the Wayland display \"wayland-0\" cannot be reached";
        // X is named first although its message came second, so the order of the line does not
        // follow the order of the messages.
        QTest::newRow("both tried")
            << QStringList{wl, xcb + ":0"} << ":0"
            << "w"
            << "no display could be opened: the X display \":0\" cannot be reached; the Wayland "
               "display \"w\" cannot be reached";
        // Another failure keeps Qt's own words.
        QTest::newRow("a platform that does not exist")
            << QStringList{"Could not find the Qt platform plugin \"frob\" in \"\""} << ":0"
            << ""
            << "";
    }
    void noDisplayText() {
        QFETCH(QStringList, messages);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(QString, expected);
        QCOMPARE(WindowSystemStart::NoDisplayText(messages, x11, wayland), expected);
    }

    void displayName_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected"); // "<none>" when no display is named
        QTest::newRow("none") << QStringList{"/s"} << "<none>";
        QTest::newRow("one dash") << QStringList{"-display", ":3", "/s"} << ":3";
        QTest::newRow("two dashes") << QStringList{"--display", ":4"} << ":4";
        // A later option replaces an earlier one, so the search cannot stop at the first.
        QTest::newRow("the last counts") << QStringList{"-display", ":1", "-display", ":2"} << ":2";
        QTest::newRow("without its value") << QStringList{"-display"} << "<none>";
        // Here -display is the value of -name and not an option, so the search has to step over
        // the values of options it does not want.
        QTest::newRow("the value of another option")
            << QStringList{"-name", "-display", "/s"} << "<none>";
    }
    void displayName() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(WindowSystemOptions::DisplayName(arguments).value_or("<none>"), expected);
    }

    void twips() {
        // An inch has 1440 twips, so 96 dots per inch give 1440 / 96 = 15 and 120 give 12.
        QCOMPARE(TwipsPerPixel(96), 15.0);
        QCOMPARE(TwipsPerPixel(120), 12.0);
        // The second argument is twips per pixel, not dots per inch: 5415 / 15 = 361.
        QCOMPARE(TwipsToPixels(5415, 15.0), 361);
        QCOMPARE(TwipsToPixels(1320, 15.0), 88);
        QCOMPARE(TwipsToPixels(7.5, 15.0), 0); // half a pixel rounds to even
        // 22.5 / 15 is 1.5, which rounds up to the even 2, while the 0.5 of the line before goes
        // down to 0.
        QCOMPARE(TwipsToPixels(22.5, 15.0), 2);
        QCOMPARE(PixelsToTwips(100, 15.0), 1500.0);
    }

    // Qt's Wayland plugin ends the process with _exit() right after saying why, so no exit
    // handler runs: the save must run as it says so, once, and for nothing else it says.
    void lostWaylandDisplaySavesAsItIsSaid_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("saves");
        QTest::newRow("compositor gone")
            << "The Wayland connection broke. Did the Wayland compositor die?" << 1;
        QTest::newRow("protocol error")
            << "The Wayland connection experienced a fatal error: Protocol error" << 1;
        QTest::newRow("any other warning") << "QWidget::setMinimumSize: negative size" << 0;
        // The known words must open the message; found further on, they may be another text's
        // quotation and save nothing.
        QTest::newRow("the words later in a text")
            << "Lost: The Wayland connection broke. Did the Wayland compositor die?" << 0;
    }
    void lostWaylandDisplaySavesAsItIsSaid() {
        QFETCH(QString, message);
        QFETCH(int, saves);
        // One counter serves both save objects below, so the later checks expect sums.
        int saved = 0;
        {
            ForcedExitSave save([&saved] { ++saved; });
            // QTest lets one message through for each call and fails the test if it does not come,
            // so this also proves that the warning still reaches the handler that was there
            // before.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
            qWarning("%s", qPrintable(message));
            // Compared at once, with no wait: the save has to be done by the time qWarning()
            // returns, since the process may end right after it.
            QCOMPARE(saved, saves);
            // The plugin may say more before the end: the save does not run twice.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
            qWarning("%s", qPrintable(message));
            QCOMPARE(saved, saves);
        }
        // Said by the plugin's own event thread: the save runs on the main thread meanwhile.
        if (saves) {
            // A new object may save again, as running once is counted for each object and not for
            // the process.
            ForcedExitSave save([&saved] {
                QVERIFY(QThread::currentThread() == QCoreApplication::instance()->thread());
                ++saved;
            });
            QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
            // The message is copied into the thread's function. The thread is declared after the
            // save and so is destroyed before it.
            std::unique_ptr<QThread> plugin(
                QThread::create([message] { qWarning("%s", qPrintable(message)); }));
            plugin->start();
            // QTRY_VERIFY handles events while it waits, which leaves the main thread free to run
            // the save for the other one; a plain wait() would block it.
            QTRY_VERIFY(plugin->isFinished());
            // One save from the first object and one from this one.
            QCOMPARE(saved, 2);
        }
        // Given up with the object: an ordinary end saved already.
        QTest::ignoreMessage(QtWarningMsg, "The Wayland connection broke.");
        // The words that set off a save above are now an ordinary warning, because both objects
        // are gone; the count stays at 2, or at 0 for the rows that never saved.
        qWarning("The Wayland connection broke.");
        QCOMPARE(saved, saves ? 2 : 0);
    }
};

// This main makes a QCoreApplication and no GUI one, so the tests need no display, and the check
// for the main thread above has an instance to ask.
QTEST_GUILESS_MAIN(TestCommon)
#include "test_common.moc"
