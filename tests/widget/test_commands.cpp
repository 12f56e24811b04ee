// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/RemovalAdvice.h"
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/TrayController.h"
#include "platform/SessionAutostart.h"
#include "platform/ShellOpener.h"
#include "platform/TrayHost.h"
#include "store/SettingsStore.h"
#include "support/MessageBoxAnswer.h"
#include "support/ProgramUnderTest.h"
#include "support/TestEnvironment.h"

#include <QPushButton>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <unistd.h>

using namespace kudora;

namespace {

// Stands in for the desktop opener, so the help and home page commands can be checked without
// launching anything. It keeps the targets in the order they came and answers with whatever result
// the test has put in place.
class RecordingOpener : public ShellOpener {
public:
    QStringList opened;
    OpenResult result = OpenResult::Opened;
    OpenResult Open(const QString &target) override {
        opened << target;
        return result;
    }
};

} // namespace

// Drives the main window's commands and checks what they leave behind: targets handed to the
// opener, message boxes, a script's log, stored settings and the autostart entry. A test first
// lays out its files and settings under m_env, then builds a window with makeForm, triggers the
// command and compares. The opener and the autostart object belong to this class and the window
// gets only pointers to them, so both must outlive it. The opener tests at the start and the
// removal advice rows work without a window.
class TestCommands : public QObject {
    Q_OBJECT
    FixedTrayHost m_trayHost{true};
    test::TestEnvironment m_env;
    RecordingOpener m_opener;
    // Owned here because the options take a bare pointer. Each makeForm call replaces it, so an
    // earlier window must be gone before the next one is made.
    std::unique_ptr<XdgSessionAutostart> m_autostart;

    // Builds a window whose program, data and autostart folders lie in the test environment, so a
    // test decides what is found simply by creating files there. The two arguments stay empty
    // unless a test is about the saver's folder or the language.
    test::ProgramUnderTest makeForm(const QString &systemDir = QString(),
                                    const QString &language = QString()) {
        m_autostart = std::make_unique<XdgSessionAutostart>(m_env.filePath("autostart"));
        KudorixOptions options = test::ProgramUnderTest::Options();
        options.programDir = m_env.filePath("program");
        options.dataDir = m_env.filePath("data");
        options.systemDir = systemDir;
        options.language = language;
        options.programPath = "/opt/kudora/kudorix";
        options.autostart = m_autostart.get();
        options.opener = &m_opener;
        options.trayHost = &m_trayHost;
        return test::ProgramUnderTest(options);
    }
    // Leaves an empty file at the path, creating missing parent folders first, since QFile does
    // not create them. An existing file is emptied.
    static void touch(const QString &path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }

private slots:
    // QTest runs this before each test function and each data row. Only the program and data
    // folders are deleted; anything else a test creates under m_env stays, which is why the tests
    // use names of their own there.
    void init() {
        m_env.clearSettings();
        // A fresh object empties the list and puts the result back to Opened, while the address
        // given to the windows stays the same.
        m_opener = RecordingOpener();
        QDir(m_env.filePath("program")).removeRecursively();
        QDir(m_env.filePath("data")).removeRecursively();
    }

    // Uses the real opener. A missing file in an existing folder and a file in a missing folder
    // must give different codes.
    void desktopOpenerCodes() {
        XdgShellOpener opener;
        QCOMPARE(opener.Open(m_env.filePath("no-such-file.html")), OpenResult::FileNotFound);
        QCOMPARE(opener.Open(m_env.filePath("no-such-folder/KUDORIX.html")),
                 OpenResult::PathNotFound);
        const QString odd = m_env.filePath("notes.kudora-unknown-kind");
        QFile file(odd);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Control characters keep the file from passing as plain text. With an empty or readable
        // file, detection by content could find a type that has a program.
        file.write(QByteArray(64, '\x01'));
        file.close();
        QCOMPARE(opener.Open(odd), OpenResult::NoAssociation);
        // Root can read a file whatever its permission bits say, so the refusal shows only for an
        // ordinary user.
        if (::geteuid() != 0) {
            // An empty permission set clears all the bits, for the owner too.
            QFile::setPermissions(odd, QFileDevice::Permissions());
            QCOMPARE(opener.Open(odd), OpenResult::AccessDenied);
        }
    }

    // Runs one script as the browser in three ways, steered through environment variables it
    // inherits: it succeeds, it fails, and it is still running when the opener returns.
    void desktopOpenerFollowsTheOpenersOwnFallbacks() {
        // xdg-open falls back to $BROWSER where nothing is associated: no look beforehand may
        // call that a failure, and what xdg-open says at its end is the result.
        const QString page = m_env.filePath("page.kudora-unknown-kind");
        touch(page);
        const QString seen = m_env.filePath("browser-saw");
        const QString browser = m_env.filePath("browser.sh");
        QFile script(browser);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes its first argument without a line end, so the file can be compared
        // with the path directly. It then sleeps PAUSE seconds and exits with STATUS, both 0 when
        // unset.
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$SEEN\"\nsleep \"${PAUSE:-0}\"\n"
                     "exit \"${STATUS:-0}\"\n");
        // Closing writes out the buffered text, and Linux refuses to run a file that is still open
        // for writing.
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
        qputenv("SEEN", QFile::encodeName(seen));
        qputenv("BROWSER", QFile::encodeName(browser));
        XdgShellOpener opener(5000);
        QCOMPARE(opener.Open(page), OpenResult::Opened);
        QFile saw(seen);
        QVERIFY(saw.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(saw.readAll()), page);

        qputenv("STATUS", "1"); // the browser fails, and nothing else is there
        QCOMPARE(opener.Open(page), OpenResult::NoAssociation);

        // An opener that goes on running has handed the page over: success, without waiting.
        qunsetenv("STATUS");
        qputenv("PAUSE", "4");
        // The script now sleeps four seconds, so this opener, given 300 instead of 5000, has to
        // answer while the script is still running.
        XdgShellOpener brief(300);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(brief.Open(page), OpenResult::Opened);
        QVERIFY(timer.elapsed() < 10000);
        // Environment changes last for the whole process, so the later tests must not inherit the
        // browser or its pause.
        qunsetenv("BROWSER");
        qunsetenv("PAUSE");
    }

    // Comparing the whole list, not just its first entry, also proves that the command opened the
    // page exactly once.
    void helpFollowsTheStoredFolder() {
        SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", m_env.filePath("app"));
        touch(m_env.filePath("app/KUDORIX.html"));
        auto form = makeForm();
        form->findChild<QAction *>("mnuHelp")->trigger();
        QCOMPARE(m_opener.opened, QStringList({m_env.filePath("app/KUDORIX.html")}));
    }

    // At first only the data folder has a page, so that one opens. Once the program folder has one
    // too it wins, and as the window is the same, the search must run anew on each call.
    void helpFallsBackToTheProgramsOwnFolders() {
        touch(m_env.filePath("data/KUDORIX.html"));
        auto form = makeForm(); // AppPath is still the default on a first run
        form->OpenHelp();
        QCOMPARE(m_opener.opened.value(0), m_env.filePath("data/KUDORIX.html"));
        touch(m_env.filePath("program/KUDORIX.html"));
        form->OpenHelp();
        QCOMPARE(m_opener.opened.value(1), m_env.filePath("program/KUDORIX.html"));
    }

    // In each folder the page in the windows' language comes first; a folder's English page
    // still beats a later folder's translated one.
    void helpInTheWindowsLanguage() {
        touch(m_env.filePath("data/KUDORIX.html"));
        touch(m_env.filePath("data/KUDORIX.de.html"));
        auto form = makeForm(QString(), "de");
        form->OpenHelp();
        QCOMPARE(m_opener.opened.value(0), m_env.filePath("data/KUDORIX.de.html"));
        // Now program/KUDORIX.html stands against data/KUDORIX.de.html: the folder order decides
        // before the language does, so the English page opens.
        touch(m_env.filePath("program/KUDORIX.html"));
        form->OpenHelp();
        QCOMPARE(m_opener.opened.value(1), m_env.filePath("program/KUDORIX.html"));
        // The first window must end here, because the next makeForm call destroys the autostart
        // object it points to.
        form.reset();
        auto english = makeForm();
        english->OpenHelp();
        QCOMPARE(m_opener.opened.value(2), m_env.filePath("program/KUDORIX.html"));
    }

    void missingHelpSaysFileNotFound() {
        m_opener.result = OpenResult::FileNotFound;
        auto form = makeForm();
        test::BoxSeen seen;
        // The answer has to be arranged before the call, which does not return until the box is
        // closed.
        test::AnswerNextBox(&seen);
        form->OpenHelp();
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Kudora"));
        QCOMPARE(seen.text, QStringLiteral("File not found"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // With no page in any folder, the target is the default AppPath joined with the file name,
        // hence the backslash and the slash in one path. Only the end is compared.
        QVERIFY(m_opener.opened.value(0).endsWith("program files\\kudora/KUDORIX.html"));
    }

    // Only the data folder has the page here, so the command must look beyond the stored folder
    // and the program folder.
    void webPageIsTheInstalledHomePage() {
        touch(m_env.filePath("data/Kudora.html"));
        auto form = makeForm();
        form->findChild<QAction *>("mnuWebPage")->trigger();
        QCOMPARE(m_opener.opened, QStringList({m_env.filePath("data/Kudora.html")}));
    }

    void startsTheSaverWithOneArgument() {
        // A stand-in saver that writes down its arguments, in a folder with a blank.
        const QString folder = m_env.filePath("system dir");
        QDir().mkpath(folder);
        const QString log = m_env.filePath("saver-args.txt");
        QFile script(folder + "/kudora-saver");
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Each argument goes on a line of its own in brackets, so an argument split at a blank
        // would show as extra lines. Appending lets both starts share one log.
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done >> '%1'\n")
                         .arg(log)
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        auto form = makeForm(folder + "/");
        form->findChild<QAction *>("mnuLaunch")->trigger();
        QTRY_VERIFY(QFile::exists(log));
        // The second start waits until the first has opened the log; the order expected below
        // rests on that.
        emit form.tray()->saverSetup();
        auto written = [&log] {
            QFile out(log);
            return out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()) : QString();
        };
        // The saver is a separate process, and the shell creates the log before it writes to it.
        // So the test waits for two complete lines, not just for the file.
        QTRY_COMPARE(written().count('\n'), 2);
        QCOMPARE(written(), QStringLiteral("[/s]\n[/c]\n"));
    }

    // The folder is never created, so the start must fail, and the box has to name the program
    // that could not be started.
    void aSaverThatCannotStartIsReported() {
        auto form = makeForm(m_env.filePath("nowhere") + "/");
        test::BoxSeen seen;
        test::AnswerNextBox(&seen);
        form->StartSaver("/s");
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Kudora"));
        QVERIFY(seen.text.contains("kudora-saver"));
    }

    void removalAnsweredNoChangesNothing() {
        SettingsStore().WriteSetting("Kudorix", "Startup", "Sex", "F");
        m_autostart = nullptr;
        auto form = makeForm();
        // Enabled by hand after makeForm, which has just replaced the object, so that there is an
        // entry the answer No must leave alone.
        m_autostart->Enable("/opt/kudora/kudorix");
        QSignalSpy unloaded(&form.windows(), &ProgramWindows::ended);
        test::BoxSeen seen;
        test::AnswerNextBox(&seen, QMessageBox::No);
        form->findChild<QAction *>("mnuRemove")->trigger();
        QCOMPARE(seen.title, QStringLiteral("Warning"));
        QCOMPARE(seen.text, QStringLiteral("Are you sure you want to remove the Kudora settings "
                                           "from your computer?"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.defaultButton, QMessageBox::Yes);
        QCOMPARE(unloaded.count(), 0);
        QVERIFY(m_autostart->IsEnabled());
        QCOMPARE(SettingsStore().ReadSetting("Kudorix", "Startup", "Sex"), QStringLiteral("F"));
    }

    void removalAnsweredYesDeletesEverythingAndEnds() {
        SettingsStore().WriteSetting("Kudorix", "Startup", "Sex", "F");
        SettingsStore().WriteSetting("Kudorix", "Saver", "Speed", "40");
        auto form = makeForm();
        m_autostart->Enable("/opt/kudora/kudorix");
        QSignalSpy unloaded(&form.windows(), &ProgramWindows::ended);
        test::BoxSeen question, done;
        test::AnswerNextBox(&question, QMessageBox::Yes);
        // Two boxes come one after the other. The second answer is armed 200 ms later, from the
        // event loop of the open question, so that it meets the closing box and not the question.
        QTimer::singleShot(200, [&done] { test::AnswerNextBox(&done); });
        form->RemoveKudora();
        QVERIFY(done.seen);
        QCOMPARE(done.title, QStringLiteral("Removal complete"));
        // The program runs from a folder of its own here: deleting it removes the rest.
        QCOMPARE(done.text, QStringLiteral("Kudora settings have been removed from your "
                                           "computer.  To remove the program too, delete the "
                                           "folder %1.")
                                .arg(QDir::toNativeSeparators(m_env.filePath("program"))));
        QCOMPARE(done.icon, QMessageBox::Information);
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!m_autostart->IsEnabled());
        QVERIFY(!form.tray()->isShown());
        form.reset(); // ending writes nothing back
        // Checked only after the window is destroyed, since a save on the way out would create the
        // file again.
        QVERIFY(!QFile::exists(SettingsStore::Location("Kudorix")));
        QCOMPARE(SettingsStore().ReadSetting("Kudorix", "Saver", "Speed", "default"),
                 QStringLiteral("default"));
    }

    // What is left after the settings depends on how the program came onto the system.
    void removalAdviceFitsTheInstallation_data() {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("packageList"); // a list of the package "kudora", or none
        QTest::addColumn<QString>("listed");      // the program file it lists
        // The enum value as an int, which QTest can store and print without further declarations.
        QTest::addColumn<int>("installation");
        // Relative to the row's root, like programDir; empty where the advice is to name no
        // folder.
        QTest::addColumn<QString>("folder");
        using I = RemovalAdvice::Installation;
        QTest::newRow("from the package") << "usr/bin"
                                          << "kudora.list"
                                          << "usr/bin/kudorix" << int(I::Package) << "";
        QTest::newRow("from the package of one architecture")
            << "usr/bin"
            << "kudora:amd64.list"
            << "usr/bin/kudorix" << int(I::Package) << "";
        // A package list exists but names another file, so neither the folder nor the list's
        // presence is enough: the program's own path must be in it.
        QTest::newRow("installed by hand where the package would be")
            << "usr/bin"
            << "kudora.list"
            << "opt/bin/kudorix" << int(I::Installed) << "";
        // The program runs from build/bin, but the folder to delete is build, the one that holds
        // CMakeCache.txt.
        QTest::newRow("a build folder") << "build/bin"
                                        << ""
                                        << "" << int(I::OwnFolder) << "build";
        QTest::newRow("a folder of its own") << "apps/kudora"
                                             << ""
                                             << "" << int(I::OwnFolder) << "apps/kudora";
    }
    void removalAdviceFitsTheInstallation() {
        QFETCH(QString, programDir);
        QFETCH(QString, packageList);
        QFETCH(QString, listed);
        QFETCH(int, installation);
        QFETCH(QString, folder);
        // Each row gets a tree named after its tag, so no row sees the files of another.
        const QString root = m_env.filePath(QString("advice/%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(root + "/" + programDir));
        QVERIFY(QDir().mkpath(root + "/info"));
        QVERIFY(QDir().mkpath(root + "/usr/bin"));
        // Succeeds only in the build folder row: in the others no build folder was made, the open
        // fails and no marker appears.
        QFile(root + "/build/CMakeCache.txt").open(QIODevice::WriteOnly);
        if (!packageList.isEmpty()) {
            QFile list(root + "/info/" + packageList);
            QVERIFY(list.open(QIODevice::WriteOnly));
            // Written like a dpkg list, one absolute path per line. Passing both values to a
            // single arg call keeps a percent sign in the root from being taken for a placeholder.
            list.write(QString("/.\n%1/usr\n%1/%2\n").arg(root, listed).toUtf8());
        }
        const auto advice =
            RemovalAdvice::Find(root + "/" + programDir, root + "/usr/bin", root + "/info");
        QCOMPARE(int(advice.installation), installation);
        QCOMPARE(advice.folder,
                 folder.isEmpty() ? QString() : QDir::toNativeSeparators(root + "/" + folder));
        const QString text = advice.CompletionText();
        QVERIFY2(text.startsWith("Kudora settings have been removed from your computer.  ") &&
                     !text.contains("Control Panel"),
                 qPrintable(text));
        if (installation == int(RemovalAdvice::Installation::Package))
            QVERIFY2(text.contains("package \"kudora\" with your package manager"),
                     qPrintable(text));
    }

    void removalSaysWhatItCouldNotDelete() {
        auto form = makeForm();
        // Something in the place of the autostart entry that a file removal cannot take away.
        const QString entry = m_autostart->EntryPath();
        // A folder with something in it resists both a file removal and the removal of an empty
        // folder.
        QVERIFY(QDir().mkpath(entry + "/inside"));
        QSignalSpy unloaded(&form.windows(), &ProgramWindows::ended);
        test::BoxSeen question, done;
        test::AnswerNextBox(&question, QMessageBox::Yes);
        QTimer::singleShot(200, [&done] { test::AnswerNextBox(&done); });
        form->RemoveKudora();
        // Cleared before the checks, because a failed check leaves the function at once and the
        // folder would then stay for later tests.
        QVERIFY(QDir(entry).removeRecursively());
        QVERIFY(done.seen);
        QCOMPARE(done.icon, QMessageBox::Warning);
        QVERIFY2(done.text.contains("could not be removed") && done.text.contains("session start"),
                 qPrintable(done.text));
        QCOMPARE(unloaded.count(), 1); // it still ends, without saving
    }

    void aboutSpeechShowsTheEngineBox() {
        auto form = makeForm();
        test::BoxSeen seen;
        test::AnswerNextBox(&seen);
        form->findChild<QAction *>("mnuAboutVoice")->trigger();
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("About Speech Engine"));
        QVERIFY2(seen.text.contains("none"), qPrintable(seen.text)); // and why it is silent
    }

    // Looks in the folder the test programs are built into; a failure names the file that is not
    // there.
    void helpAndHomePageAreInTheBuild() {
        for (const char *file : {"KUDORIX.html", "Kudora.html", "KDPreview.bmp",
                                 "images/main-window.png", "images/saver.gif"})
            QVERIFY2(QFile::exists(QStringLiteral(KUDORA_TEST_BIN_DIR "/") + file), file);
    }
};

// Creates the QApplication before the test object, as widgets need one. The moc include below is
// required because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestCommands)
#include "test_commands.moc"
