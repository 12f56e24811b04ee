// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saver's modes as the program wires them: what each start reads and opens, and when the
// program ends.
#include "saver/logic/SaverServices.h"
#include "saver/ui/SaverProgram.h"
#include "saver/ui/SaverWindow.h"
#include "saver/ui/SetupDialog.h"
#include "support/FixtureDatabase.h"
#include "support/StandInNativeWindows.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kudora;

// Takes SaverProgram through its starts, a full run, a run inside a host window and the setup
// dialog with its previews, against a fixture database and a settings store cleared before each
// test. A test first writes settings, then builds a SaverServices and a program over it, and reads
// the result from the session's counters, the windows' visibility and the finished signal. Order
// matters, because a start reads what is stored at that moment. The last tests turn to
// SaverRunLock, which keeps two savers off one display. The folders under m_env outlast a single
// test, so tests that build their own files use subfolders of it.
class TestSaverProgram : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Set once in initTestCase() and written as AppPath again by init(), so a test may point
    // AppPath elsewhere without putting it back for the next one.
    QString m_dbFolder;

    // Stores a saver setting as text, the form the program reads. Call it before the start that is
    // to see the value.
    static void put(const QString &key, const QString &value) {
        SettingsStore().WriteSetting("Kudorix", "Saver", key, value);
    }

private slots:
    void initTestCase() {
        m_dbFolder = m_env.filePath("kudora");
        QDir().mkpath(m_dbFolder);
        test::FixtureDatabase db(m_dbFolder + "/comps.va");
        db.createSchema().addType("No Restriction", 0).addType("Kindness", 3);
        // The five texts share a beginning, so a test can tell that some compliment was picked
        // without knowing which one.
        for (int i = 1; i <= 5; ++i)
            db.add("Compliment number " + QString::number(i), "M,F,B");
    }
    // Qt Test calls this before each test function and each of its data rows. Clearing comes
    // first, since it would otherwise drop the AppPath just written.
    void init() {
        m_env.clearSettings();
        SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", m_dbFolder);
    }

    // The saver finds comps.va where the main program does, after the folder it stored: a
    // database of one's own in the folder both start in serves both.
    void theDatabaseIsFoundWhereTheMainProgramFindsIt_data() {
        QTest::addColumn<QStringList>("folders"); // each with a comps.va of its own
        QTest::addColumn<QString>("found");
        // The app folder exists here but holds no database, so the search has to pass over it, and
        // it has to stop at work before it reaches program.
        QTest::newRow("the working folder's, none where AppPath leads")
            << QStringList{"work", "program"} << "work";
        // With a database in all three places, the expected answer shows which is looked at first.
        QTest::newRow("AppPath's before the working folder's")
            << QStringList{"app", "work", "program"} << "app";
        QTest::newRow("the program's, none in the working folder")
            << QStringList{"program"} << "program";
    }
    // Each database holds a single compliment that names its own folder, so the text picked tells
    // which file was opened: "From work" in the first row.
    void theDatabaseIsFoundWhereTheMainProgramFindsIt() {
        QFETCH(QStringList, folders);
        QFETCH(QString, found);
        // The row's tag serves as its folder, which keeps one row's databases out of the next
        // row's search.
        const QString root = m_env.filePath(QTest::currentDataTag());
        // All three folders are made whether or not they get a database, since the test steps into
        // work even in the row that leaves it empty.
        for (const QString &folder : QStringList{"app", "work", "program"})
            QDir().mkpath(root + "/" + folder);
        for (const QString &folder : folders)
            test::FixtureDatabase(root + "/" + folder + "/comps.va")
                .createSchema()
                .addType("No Restriction", 0)
                .add("From " + folder, "M,F,B");
        SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", root + "/app");
        // The working folder belongs to the whole process, so it is remembered here and put back
        // below.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root + "/work"));
        SaverServices context;
        context.programDir = root + "/program";
        // This folder is not made, so the data folder cannot supply a database that would hide a
        // wrong search order.
        context.dataDir = root + "/none";
        SaverCore session(context, SaverCore::Speaking::Never);
        const auto text = session.PickAndSpeak();
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave later tests in this row's folder.
        QDir::setCurrent(before);
        // If no compliment was picked, the comparison fails with "nothing" as the actual text
        // instead of reading an empty optional.
        QCOMPARE(text.value_or("nothing"), "From " + found);
    }

    // The run creates both a setup dialog and a saver window over one session. Counts of 1 show
    // that the two share what was loaded; a second load for either of them would give 2.
    void aRunReadsTheSettingsAndOpensTheDatabaseOnce() {
        put("Speed", "33");
        SaverServices context;
        SaverProgram program(context, SaverCore::Speaking::Never);
        // The spy has to be connected before Run(), as it does not see signals sent earlier.
        QSignalSpy finished(&program, &SaverProgram::finished);
        program.Run();
        // The setup dialog exists as a window, hidden, beside the saver.
        QVERIFY(program.setup() && program.setup()->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!program.setup()->isVisible());
        SaverWindow *saver = program.saver();
        QVERIFY(saver && saver->isVisible());
        QVERIFY(saver->shownText().startsWith("Compliment number"));
        QCOMPARE(saver->motion().step(), 33.0);
        QCOMPARE(program.session().settingsReads(), 1);
        QCOMPARE(program.session().databaseOpens(), 1);
        // A key press closes the saver, and in a run without a visible dialog that ends the
        // program too.
        QTest::keyClick(saver, Qt::Key_Space);
        QCOMPARE(finished.count(), 1);
    }

    void aHostedRunReadsTheSettingsOnceWithItsOptions() {
        QWidget host;
        host.resize(320, 200);
        // Asking for winId() makes Qt create the native window, so the host has an id although it
        // is not shown.
        const quint64 id = host.winId();
        put("Speed", "33");
        SaverServices context;
        auto windows = std::make_unique<test::StandInNativeWindows>();
        windows->sizes[id] = QSize(320, 200);
        context.windows = std::move(windows);
        // The store says 33 and this says 77. The step of 77 below shows that adjust has its say
        // after the stored values are loaded, and the count of 1 that it costs no second read.
        context.adjust = [](SaverSettings &settings) {
            settings.Speed = 77;
        };
        // Declared after the context and the host, so it is destroyed before them.
        SaverProgram program(context, SaverCore::Speaking::Never);
        QVERIFY(program.RunIn(id));
        QVERIFY(!program.setup()); // no dialog to recognise: the host owns the saver
        QCOMPARE(program.saver()->motion().step(), 77.0);
        QCOMPARE(program.session().settingsReads(), 1);
        QCOMPARE(program.session().databaseOpens(), 1);
        program.Terminate();
    }

    // ShowSetup() loads once and each of the two previews loads anew, so a change made between
    // them, in the dialog or by another program, reaches the next preview.
    void eachPreviewReadsWhatTheDialogJustStored() {
        SaverServices context;
        // Keeps the program and data folders from supplying a database once AppPath leads nowhere;
        // otherwise the previews below would show no error.
        context.programDir = m_env.filePath("nowhere");
        context.dataDir = m_env.filePath("nowhere");
        SaverProgram program(context, SaverCore::Speaking::Never);
        program.ShowSetup();
        SetupDialog *setup = program.setup();
        QCOMPARE(program.session().settingsReads(), 1);
        QCOMPARE(program.session().databaseOpens(), 1); // the type list
        // Two different speeds, so the second preview cannot pass on what the first one loaded.
        for (const QString speed : {"55", "44"}) {
            // The speed goes into the dialog's field and not into the store. The saver gets it
            // only if the preview stores the dialog's values before it loads.
            setup->findChild<QLineEdit *>("txtSpeed")->setText(speed);
            // Another program moved the database meanwhile: the preview follows it.
            SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", m_env.filePath("gone"));
            // No events are processed between this click and the checks, so the saver has to be up
            // when click() returns.
            setup->findChild<QPushButton *>("Command2")->click();
            SaverWindow *saver = program.saver();
            QVERIFY(saver->isVisible());
            QCOMPARE(saver->motion().step(), speed.toDouble());
            // The dialog had opened its database without trouble, so an error here shows that the
            // preview went by the AppPath of this moment.
            QVERIFY(!saver->databaseError().isEmpty());
            QTest::keyClick(saver, Qt::Key_Space);
            SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", m_dbFolder);
        }
        // One load from ShowSetup() and one from each of two previews make 3. The opens count
        // attempts, as neither preview found a database.
        QCOMPARE(program.session().settingsReads(), 3);
        QCOMPARE(program.session().databaseOpens(), 3);
    }

    // A preview can end in two ways. A key gives control back to the dialog without a finished
    // signal; Terminate() ends preview and program together with one signal.
    void aPreviewReturnsToTheSetupDialog() {
        SaverServices context;
        SaverProgram program(context, SaverCore::Speaking::Never);
        QSignalSpy finished(&program, &SaverProgram::finished);
        program.ShowSetup();
        program.setup()->Preview();
        // This pointer is used for both previews, so the test counts on the program keeping one
        // saver window and showing it again.
        SaverWindow *saver = program.saver();
        QTest::keyClick(saver, Qt::Key_A);
        QVERIFY(!saver->isVisible());
        QCOMPARE(finished.count(), 0);
        QVERIFY(program.setup()->isVisible());
        // Stopped from outside during a preview: the program ends with it, once.
        program.setup()->Preview();
        QVERIFY(saver->isVisible());
        program.Terminate();
        QVERIFY(!saver->isVisible());
        QCOMPARE(finished.count(), 1);
        // The memory of what the previews showed is saved.
        QCOMPARE(SettingsStore().ReadSetting("Kudorix", "Startup", "RememberedComp1"),
                 saver->shownText());
    }

    // Where no program sees another's windows, a saver's own lock answers; the second process
    // is played here by a second context, whose lock is a file of its own all the same.
    void aSecondSaverIsRefusedWhileOneHoldsTheDisplay() {
        const QString runtime = m_env.filePath("run");
        QDir().mkpath(runtime);
        const QString display = SaverRunLock::PathFor(runtime, "wayland-1");
        // Held by pointer so that the test can destroy it halfway and let its lock go, as the end
        // of a process would.
        auto first = std::make_unique<SaverServices>();
        SaverServices second, otherDisplay;
        first->running = SaverRunLock(display);
        second.running = SaverRunLock(display);
        otherDisplay.running = SaverRunLock(SaverRunLock::PathFor(runtime, "wayland-2"));
        // AnotherRuns() does more than ask: when the display is free, the asker takes the lock.
        // This call is why the next one finds the display held.
        QVERIFY(!SaverProgram::AnotherRuns(*first));
        QVERIFY(SaverProgram::AnotherRuns(second));
        // Asked again by the holder, as a preview would.
        QVERIFY(!SaverProgram::AnotherRuns(*first));
        QVERIFY(!SaverProgram::AnotherRuns(otherDisplay));
        // Gone with its process, however that ended.
        first.reset();
        // The lock file's path is the same as before. The second context gets it now because the
        // first one's lock went with its context.
        QVERIFY(!SaverProgram::AnotherRuns(second));
    }

    void aPreviewHoldsTheDisplayWhileItRuns() {
        const QString runtime = m_env.filePath("run");
        QDir().mkpath(runtime);
        const QString display = SaverRunLock::PathFor(runtime, "wayland-1");
        SaverServices setup, other;
        setup.running = SaverRunLock(display);
        other.running = SaverRunLock(display);
        SaverProgram program(setup, SaverCore::Speaking::Never);
        program.ShowSetup();
        // The open dialog alone holds nothing, so the other context gets the lock simply by
        // asking.
        QVERIFY(!SaverProgram::AnotherRuns(other));
        // Given back, or the other context would still hold the display when the preview starts.
        other.running.Release();
        program.setup()->Preview();
        QVERIFY(SaverProgram::AnotherRuns(other));
        QTest::keyClick(program.saver(), Qt::Key_A);
        QVERIFY(program.setup()->isVisible());
        // The lock ends with the preview although the dialog stays open and the program goes on.
        QVERIFY(!SaverProgram::AnotherRuns(other));
    }

    void theLockIsPerDisplayInTheRuntimeFolder_data() {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("name");
        // A folder that exists is needed here, since a missing one gives an empty path, as the
        // last row shows.
        const QString here = QDir::tempPath();
        QTest::newRow("named") << here << "wayland-1"
                               << "kudora-saver-wayland-1.lock";
        // An empty display name falls back to wayland-0, so savers started without one still share
        // a lock.
        QTest::newRow("unset: the default display") << here << ""
                                                    << "kudora-saver-wayland-0.lock";
        // Only the last part of the path goes into the file name. The lock itself stays in the
        // runtime folder and does not follow the display's path.
        QTest::newRow("a path") << here << "/run/user/1000/wayland-3"
                                << "kudora-saver-wayland-3.lock";
        // Then nothing is locked and no saver is refused.
        QTest::newRow("no runtime folder") << ""
                                           << "wayland-1"
                                           << "";
        QTest::newRow("a missing one") << here + "/kudora-missing"
                                       << "wayland-1"
                                       << "";
    }
    void theLockIsPerDisplayInTheRuntimeFolder() {
        QFETCH(QString, runtime);
        QFETCH(QString, display);
        QFETCH(QString, name);
        const QString path = SaverRunLock::PathFor(runtime, display);
        // An empty path has an empty file name, so this one comparison also covers the rows where
        // nothing is locked.
        QCOMPARE(QFileInfo(path).fileName(), name);
        if (!name.isEmpty())
            QCOMPARE(QFileInfo(path).absolutePath(), runtime);
    }
};

// Provides main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSaverProgram)
#include "test_saver_program.moc"
