// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window, `kudorix --tell` and the saver find their compliments when the user keeps
// a database of their own: each row lays databases in the places, each naming its own file in
// its one compliment, and sets XDG_DATA_HOME of its own.
#include "compliments/ComplimentSession.h"
#include "compliments/DatabaseLocator.h"
#include "compliments/RandomSource.h"
#include "compliments/RecentCompliments.h"
#include "saver/logic/SaverCore.h"
#include "saver/logic/SaverServices.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace kudora;

namespace {

// Each row creates all four folders, even those it leaves empty. The names are also the first part
// of every file name in the rows, so folderOf() must know each of them.
const QStringList kPlaces{"work", "own", "program", "installed"};

// "own" is the kudora folder under the row's XDG_DATA_HOME.
QString folderOf(const QString &root, const QString &place) {
    return place == u"own" ? root + "/xdg/kudora" : root + "/" + place;
}

// Turns a row's short name into a real path: "own/comps.de.va" splits at the first slash into
// "own" and "comps.de.va" and gives root/xdg/kudora/comps.de.va.
QString fileOf(const QString &root, const QString &relative) {
    const QString place = relative.section(u'/', 0, 0);
    return folderOf(root, place) + "/" + relative.section(u'/', 1);
}

} // namespace

// Runs one table of rows through three ways of finding a database: the locator with a session, the
// saver's core, and the built program as a child process. lay() first builds the row's folders,
// then the test asks for a compliment and compares its text with the file name the row expects.
// The text is the file's own name, so it tells which database was really read and not just which
// path was chosen.
class TestOwnDatabasePlaces : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    QString m_root;

    void lay(const QStringList &files, const QStringList &damaged) {
        // The memory of what was told is kept in the settings: a row's one compliment would
        // be passed over in the next row.
        m_env.clearSettings();
        m_root = m_env.filePath(QString::number(qHash(QTest::currentDataTag())));
        // The three tests share their rows, so the folder may hold files from before. A leftover
        // database would be a candidate that the row does not list.
        QDir(m_root).removeRecursively();
        for (const QString &place : kPlaces)
            QDir().mkpath(folderOf(m_root, place));
        // The row's file name becomes the compliment, and all three gender codes let it qualify
        // whichever gender is asked for.
        for (const QString &file : files) {
            test::FixtureDatabase(fileOf(m_root, file))
                .createSchema()
                .addType("No Restriction", 0)
                .add(file, "M,F,B");
        }
        for (const QString &file : damaged) {
            QFile out(fileOf(m_root, file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The file exists and starts with the words of a SQLite header, but one repeated byte
            // fills the rest, so it is found and then fails as a database.
            out.write(QByteArray("SQLite format 3").append(2048, '\x11'));
        }
        // Changes this process's environment, which the own folder is worked out from. The child
        // process in places_tell() gets the same value through its own environment.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root + "/xdg"));
    }

private slots:
    void places_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("damaged");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("main"); // what the window and --tell show
        QTest::addColumn<QString>("saver");
        const QStringList none;
        // The two expected columns differ here and in the later row with the working folder: the
        // saver passes over a database in the working folder and takes the own one.
        QTest::newRow("the working folder's before the own")
            << QStringList{"work/comps.va", "own/comps.va", "program/comps.va"} << none << ""
            << "work/comps.va"
            << "own/comps.va";
        QTest::newRow("the own before the program's and the installed")
            << QStringList{"own/comps.va", "program/comps.va", "installed/comps.va"} << none << ""
            << "own/comps.va"
            << "own/comps.va";
        // Within one folder the file in the language goes before the plain one.
        QTest::newRow("the own in the language")
            << QStringList{"own/comps.va", "own/comps.de.va", "program/comps.de.va"} << none << "de"
            << "own/comps.de.va"
            << "own/comps.de.va";
        // The place counts more than the language: the own comps.va wins although the program's
        // folder has a comps.de.va.
        QTest::newRow("the own, though the program's is in the language")
            << QStringList{"own/comps.va", "program/comps.va", "program/comps.de.va"} << none
            << "de"
            << "own/comps.va"
            << "own/comps.va";
        QTest::newRow("the working folder's in the language before the own")
            << QStringList{"work/comps.de.va", "own/comps.de.va"} << none << "de"
            << "work/comps.de.va"
            << "own/comps.de.va";
        QTest::newRow("no own: beside the program")
            << QStringList{"program/comps.va", "installed/comps.va"} << none << ""
            << "program/comps.va"
            << "program/comps.va";
        QTest::newRow("no own: beside the program in the language")
            << QStringList{"program/comps.va", "program/comps.de.va"} << none << "de"
            << "program/comps.de.va"
            << "program/comps.de.va";
        QTest::newRow("no own: installed") << QStringList{"installed/comps.va"} << none << ""
                                           << "installed/comps.va"
                                           << "installed/comps.va";
        // A damaged own database ends in the next usable place, not in a failure. The tests of the
        // window and of --tell also check that the fault is reported.
        QTest::newRow("a damaged own: the bundled")
            << QStringList{"program/comps.va"} << QStringList{"own/comps.va"} << ""
            << "program/comps.va"
            << "program/comps.va";
        QTest::newRow("a damaged own in the language: the bundled")
            << QStringList{"program/comps.de.va"} << QStringList{"own/comps.de.va"} << "de"
            << "program/comps.de.va"
            << "program/comps.de.va";
    }

    // The window's choice, as WindowMain makes it.
    void places() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, damaged);
        QFETCH(QString, language);
        QFETCH(QString, main);
        QFETCH(QString, saver);
        lay(files, damaged);
        const QString ownDir = DatabaseLocator::OwnFolder();
        QCOMPARE(ownDir, folderOf(m_root, "own"));
        const DatabaseLocator::Choice choice = DatabaseLocator::ChooseDatabase(
            DatabaseLocator::MainProgramCandidates(m_root + "/work", ownDir, m_root + "/program",
                                                   m_root + "/installed"),
            language, ownDir);
        QCOMPARE(choice.path, fileOf(m_root, main));
        // A fault must be given exactly when the row has a damaged file: neither silence about a
        // bad database nor a complaint in a sound row.
        QCOMPARE(choice.ownFault.isEmpty(), damaged.isEmpty());
        if (!damaged.isEmpty())
            QVERIFY2(choice.ownFault.contains(fileOf(m_root, damaged.first())),
                     qPrintable(choice.ownFault));
        RecentCompliments memory;
        ClockSeededRandom random;
        ComplimentSession session(choice.path, ComplimentPicker::Variant::MainProgram, memory,
                                  random);
        // Telling from the chosen path proves that the file opens and that its content is the
        // expected one. The memory is new, so nothing excludes the single compliment.
        QCOMPARE(session.Tell(Gender::Either, "No Restriction").text, main);
    }

    // The saver, in every mode through its core, with "AppPath" at the program's folder.
    void places_saver_data() { places_data(); }
    void places_saver() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, damaged);
        QFETCH(QString, language);
        QFETCH(QString, saver);
        lay(files, damaged);
        SaverServices context;
        // These three folders leave out the own one. The saver has to find it through
        // XDG_DATA_HOME, which lay() has set.
        context.workingDir = m_root + "/work";
        context.programDir = m_root + "/program";
        context.dataDir = m_root + "/installed";
        context.language = language;
        SaverCore core(context, SaverCore::Speaking::Never);
        core.settings().AppPath = m_root + "/program";
        core.settings().UseVoice = false;
        QCOMPARE(core.PickAndSpeak().value_or("<none>"), saver);
    }

    // `kudorix --tell` as a user runs it: beside the program lie the bundled databases, so a
    // row that ends there tells one of those, none of the row's.
    void places_tell_data() { places_data(); }
    void places_tell() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, damaged);
        QFETCH(QString, language);
        QFETCH(QString, main);
        lay(files, damaged);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_root + "/xdg");
        env.insert("LANG", "C.UTF-8");
        // LC_ALL and LC_MESSAGES take precedence over LANG, so values inherited from the tester's
        // session could change the language of the run.
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        // A row without a language asks for English outright, so that a LANGUAGE inherited from
        // the session cannot choose another database.
        env.insert("LANGUAGE", language.isEmpty() ? "en" : language);
        // With neither display variable set, the run must still end with exit code 0: telling
        // needs no screen.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_root + "/work");
        process.start(KUDORA_TEST_BIN_DIR "/kudorix", {"--tell"});
        QVERIFY(process.waitForFinished(30000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 0);
        // Only the working and the own folder can be given to the child by the row. For the other
        // places the test can just ask for some text that is none of the row's file names.
        if (main.startsWith("work/") || main.startsWith("own/"))
            QCOMPARE(out, main);
        else
            QVERIFY2(!files.contains(out) && !out.isEmpty(), qPrintable(out));
        // The error output stays empty in a sound row. With a damaged own database its path is
        // named once, not once for each attempt to open it.
        if (damaged.isEmpty())
            QCOMPARE(err, QString());
        else
            QCOMPARE(err.count(fileOf(m_root, damaged.first())), 1);
    }
};

QTEST_MAIN(TestOwnDatabasePlaces)
#include "test_own_database_places.moc"
