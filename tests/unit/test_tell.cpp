// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kudorix --tell, run as the real program without a display.
#include "KudoraVersion.h"
#include "store/SettingsStore.h"
#include "support/ComplimentTexts.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace kudora;

// Runs the built kudorix program as a child process and checks its exit code, its output and the
// settings it leaves behind. The tests go through tell(), which starts a fresh process per call,
// so one run can affect the next only through what it stored; stored() reads that back here.
// init() clears the settings before each test function and each data row, so a test may build on
// its own earlier runs but not on another test's. The exit codes checked are 0 for a compliment
// printed, 1 for no match, 2 for a wrong argument or database, and 3 for one printed but not
// remembered.
class TestTell : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Declared after m_env, so it is constructed once the test environment exists and destroyed
    // before it.
    SettingsStore m_store;

    struct Run {
        int code;
        QString out, err;
    };
    // A test with its own comps.va passes that folder as workingDir. An empty language means
    // LANGUAGE is removed, not set to an empty value, which gives the English baseline.
    Run tell(const QStringList &args, const QString &workingDir = KUDORA_TEST_BIN_DIR,
             const QString &language = QString()) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", "C.UTF-8");
        // LC_ALL and LC_MESSAGES outrank LANG, so a value inherited from the developer's session
        // could change the language under test.
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        if (language.isEmpty())
            env.remove("LANGUAGE");
        else
            env.insert("LANGUAGE", language);
        // Without these the child cannot reach a display even when the tests run on a desktop, nor
        // inherit a Qt platform chosen for other tests.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(workingDir);
        process.start(KUDORA_TEST_BIN_DIR "/kudorix", args);
        process.waitForFinished(30000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // The default "<missing>" tells a key that was never written from one stored as an empty text.
    QString stored(const QString &key) {
        return m_store.ReadSetting("Kudorix", "Startup", key, "<missing>");
    }

private slots:
    void init() { m_env.clearSettings(); }

    // The user's language picks the compliments and the words around them; a language Kudora
    // does not speak gives English, as does none.
    void speaksTheUsersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("translated");
        QTest::newRow("German") << "de"
                                << "compliments.de.tsv" << true;
        QTest::newRow("French, as a locale name") << "fr_CA.UTF-8"
                                                  << "compliments.fr.tsv" << true;
        // LANGUAGE is a list tried from left to right: "fi" has no translation, so "es" is used.
        // In "en:de" below, English already counts as a match and German is not reached.
        QTest::newRow("Spanish after one without a translation") << "fi:es"
                                                                 << "compliments.es.tsv" << true;
        QTest::newRow("Finnish") << "fi"
                                 << "compliments.tsv" << false;
        QTest::newRow("English before German") << "en:de"
                                               << "compliments.tsv" << false;
    }
    void speaksTheUsersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(bool, translated);
        const QStringList compliments =
            test::ComplimentTexts(QStringLiteral(KUDORA_SOURCE_DIR "/data/") + source);
        QVERIFY(compliments.size() > 200);
        const Run run = tell({"--tell"}, KUDORA_TEST_BIN_DIR, language);
        QCOMPARE(run.code, 0);
        QVERIFY2(compliments.contains(run.out.trimmed()), qPrintable(run.out));

        // The same help text is fetched without a language and compared: it must differ for "de"
        // and be identical for "fi" or "en:de".
        const QString english = tell({"--help"}).out;
        QCOMPARE(tell({"--help"}, KUDORA_TEST_BIN_DIR, language).out != english, translated);
        const Run wrong = tell({"--tell", "--sex", "X"}, KUDORA_TEST_BIN_DIR, language);
        QCOMPARE(wrong.err.contains("--sex takes M, F or B"), !translated);
    }
    void printsOneAndRemembersIt() {
        const Run run = tell({"--tell"});
        QCOMPARE(run.code, 0);
        const QString text = run.out.trimmed();
        QVERIFY(!text.isEmpty());
        QCOMPARE(stored("RememberedComp1"), text);
        QCOMPARE(stored("Sex"), QStringLiteral("<missing>")); // only the memory is written
        // The second run must avoid the remembered text. It stores its own as RememberedComp1 and
        // moves the earlier one to RememberedComp2.
        const Run again = tell({"--tell"});
        QVERIFY(again.out.trimmed() != text);
        QCOMPARE(stored("RememberedComp2"), text);
    }

    void usesTheStoredRestriction() {
        const QString dir = m_env.filePath("db");
        QDir().mkpath(dir);
        // The type "5" given to "for mothers" refers to the number of "Mother's Day". With sex F
        // and that restriction stored, it is the only text that matches.
        test::FixtureDatabase(dir + "/comps.va")
            .createSchema()
            .addType("No Restriction", 0)
            .addType("Mother's Day", 5)
            .add("for him", "M")
            .add("for mothers", "F", "5");
        m_store.WriteSetting("Kudorix", "Startup", "Sex", "F");
        m_store.WriteSetting("Kudorix", "Startup", "Restriction", "Mother's Day");
        const Run run = tell({"--tell"}, dir);
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, QStringLiteral("for mothers\n"));

        // Nothing left: the message, exit 1, nothing stored.
        const Run none = tell({"--tell"}, dir);
        // The first run remembered the only match, so the second has nothing left to choose.
        QCOMPARE(none.code, 1);
        QCOMPARE(none.err, QStringLiteral("No compliments found for that criteria\n"));
        // Had the failed run shifted the memory, "for mothers" would now be in RememberedComp2.
        QCOMPARE(stored("RememberedComp2"), QStringLiteral("<missing>"));

        // Overrides win over the stored choice.
        const Run him = tell({"--tell", "--sex", "M", "--type", "No Restriction"}, dir);
        QCOMPARE(him.out, QStringLiteral("for him\n"));

        // A type the database does not have is a mistake to say, not a restriction to lift.
        const Run typo = tell({"--tell", "--type", "Mothers Day"}, dir);
        // Only the apostrophe is missing. The message must quote what was typed and also show the
        // name the database has.
        QCOMPARE(typo.code, 2);
        QCOMPARE(typo.out, QString());
        QVERIFY2(typo.err.contains("\"Mothers Day\"") && typo.err.contains("Mother's Day"),
                 qPrintable(typo.err));
    }

    void helpVersionAndMistakes() {
        QCOMPARE(tell({"--version"}).out, QStringLiteral("Kudora " KUDORA_VERSION_STRING "\n"));
        QVERIFY(tell({"--help"}).out.contains("--tell"));
        const Run bad = tell({"--sex", "Q", "--tell"});
        QCOMPARE(bad.code, 2);
        QVERIFY(bad.err.contains("--sex takes M, F or B"));
    }

    // The compliment is printed, but a memory that cannot be kept is said, not passed over.
    void aFailedSaveIsReported_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder in the file's place") << "folder";
        QTest::newRow("a link to a device") << "device";
        QTest::newRow("a dangling link") << "dangling";
    }
    void aFailedSaveIsReported() {
        QFETCH(QString, kind);
        const QString file = SettingsStore::Location("Kudorix");
        // Only the parent folder is made here, because the settings path itself must stay free for
        // the folder or link that blocks saving.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        if (kind == "folder")
            QVERIFY(QDir().mkpath(file));
        else
            QVERIFY(QFile::link(kind == "device" ? "/dev/null" : m_env.filePath("nowhere/x.conf"),
                                file));
        const Run run = tell({"--tell"});
        QCOMPARE(run.code, 3);
        QVERIFY(!run.out.trimmed().isEmpty());
        // Only the last line of the error output is judged, so other messages may come before it.
        const QString said = run.err.trimmed().split('\n').last();
        QVERIFY2(said.startsWith("kudorix: ") && said.contains(file), qPrintable(run.err));
        // The order suits both kinds: remove() deletes a link without touching its target but
        // fails on a folder, which removeRecursively() then clears.
        QFile::remove(file);
        QDir(file).removeRecursively();
    }

    void brokenDatabase() {
        const QString dir = m_env.filePath("broken");
        QDir().mkpath(dir);
        QFile junk(dir + "/comps.va");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(2048, 'j'));
        // Closing flushes the buffered bytes to disk before the child process opens the file.
        junk.close();
        const Run run = tell({"--tell"}, dir);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains("is not a SQLite database"), qPrintable(run.err));
    }
};

// No GUI application is created, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestTell)
#include "test_tell.moc"
