// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/ComplimentDatabase.h"
#include "compliments/ComplimentText.h"
#include "kudora-db/DatabaseBuilder.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <sys/stat.h>

using namespace kudora;

// The bundled compliments, and the tool that builds, checks and exports databases.
class TestComplimentData : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // Parses the compliments straight from the source tree, so the counts and rules below apply to
    // the text file and not to a database built from it. It returns a value, where QVERIFY cannot
    // be used, so a missing or malformed file ends the whole program through qFatal. That is also
    // why the result can be dereferenced at the end without another test.
    static ComplimentSource bundledSource() {
        QFile file(QStringLiteral(KUDORA_SOURCE_DIR "/data/compliments.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read compliments.tsv");
        QString error;
        const auto source = ComplimentText::Parse(QString::fromUtf8(file.readAll()), &error);
        if (!source)
            qFatal("compliments.tsv: %s", qPrintable(error));
        return *source;
    }

    // Runs the database tool to its end and returns its exit code with both output streams joined,
    // standard output first. A test can then look for a message without knowing which stream
    // carried it.
    static QPair<int, QString> runTool(const QStringList &args) {
        QProcess tool;
        tool.start(QStringLiteral(KUDORA_DB_TOOL), args);
        tool.waitForFinished(60000);
        return {tool.exitCode(),
                QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError())};
    }

private slots:
    void bundledCompliments() {
        const ComplimentSource source = bundledSource();
        QVERIFY(source.compliments.size() >= 500);

        // Counts compliments by designator. Types are entered with 0 before any compliment is
        // read, so a type that nothing uses still appears in the last loop and fails there.
        QHash<qint16, int> perType;
        QSet<QString> texts;
        bool noRestriction = false;
        for (const auto &type : source.types) {
            perType.insert(type.designator, 0);
            noRestriction |= type.name == "No Restriction" && type.designator == 0;
        }
        QVERIFY(noRestriction);
        // The entry for designator 0, proved present just above, is taken off the count: 11
        // distinct designators give the 10 real types needed.
        QVERIFY(perType.size() - 1 >= 10);
        for (const auto &c : source.compliments) {
            QVERIFY2(!texts.contains(c.text), qPrintable(c.text));
            texts.insert(c.text);
            QVERIFY2(c.types.size() >= 1 && c.types.size() <= 3, qPrintable(c.text));
            for (qint16 d : c.types) {
                // An unknown designator has to be refused before the increment, because operator[]
                // would quietly insert it and it would then pass for a known type. Designator 0 is
                // refused too: a compliment names real types here, not the absence of a
                // restriction.
                QVERIFY2(d != 0 && perType.contains(d), qPrintable(c.text));
                ++perType[d];
            }
            // "B" is a code of its own: whatever suits anyone must carry all three codes, and
            // the rest exactly one of M or F.
            const QSet<QString> codes(c.genders.begin(), c.genders.end());
            // Comparing sets ignores the order of the codes: F, B, M passes as well as M, F, B. M
            // and F without B matches neither this line nor the next and fails.
            const bool anyone = codes == QSet<QString>({"M", "F", "B"});
            const bool one = codes == QSet<QString>({"M"}) || codes == QSet<QString>({"F"});
            QVERIFY2(anyone || one, qPrintable(c.text));
            QVERIFY2(c.text == c.text.trimmed() && !c.text.isEmpty(), qPrintable(c.text));
        }
        // A compliment with three types has been counted under each of the three, so these totals
        // can add up to more than the number of compliments. Designator 0 is skipped because the
        // loop above keeps it at 0.
        for (auto it = perType.begin(); it != perType.end(); ++it) {
            if (it.key() != 0)
                QVERIFY2(it.value() >= 20, qPrintable(QString::number(it.key())));
        }
    }

    void bundledDatabasePassesTheCheck() {
        // Without --strict the tool can exit with 0 although it found something to report, so the
        // exit code alone proves too little and the output is searched as well.
        const auto [code, output] = runTool({"check", KUDORA_TEST_BIN_DIR "/comps.va"});
        QCOMPARE(code, 0);
        QVERIFY2(!output.contains("warning"), qPrintable(output));
    }

    // Formats a source, parses the result and formats it again. The samples hold characters that
    // mean something in the text form, such as the tab between fields, the line break between
    // records and the comma between codes, so a missing escape would split a field or a record.
    void textFormRoundTrip() {
        ComplimentSource source;
        source.types = {{"No Restriction", 0}, {"Mother's Day", 7}, {"Odd, comma", 8}};
        source.compliments = {
            {"You're \"great\"", {"M", "F", "B"}, {7}},
            {"Tab\there, line\nthere, back\\slash", {"F"}, {8, 7}},
            {"No types at all", {"M"}, {}},
        };
        QString error;
        const QString text = ComplimentText::Format(source);
        const auto parsed = ComplimentText::Parse(text, &error);
        QVERIFY2(parsed, qPrintable(error));
        QCOMPARE(parsed->compliments.size(), 3);
        QCOMPARE(parsed->compliments[1].text, source.compliments[1].text);
        // The designators must come back as 8, 7, in the order given and not sorted.
        QCOMPARE(parsed->compliments[1].types, QVector<qint16>({8, 7}));
        QCOMPARE(parsed->compliments[0].genders, QStringList({"M", "F", "B"}));
        QCOMPARE(parsed->types[2].name, QStringLiteral("Odd, comma"));
        // Comparing the two texts also covers what is not compared field by field above, such as
        // the compliment without types.
        QCOMPARE(ComplimentText::Format(*parsed), text);
    }

    void parseErrorsNameTheLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("before heading") << "M\tx\thello"
                                        << "line 1: text before";
        QTest::newRow("bad designator") << "[Types]\nx\tName"
                                        << "line 2: \"x\" is not";
        // The two designators differ, so it is the repeated name alone that is refused.
        QTest::newRow("type twice") << "[Types]\n1\tA\n2\tA"
                                    << "line 3: the type \"A\"";
        QTest::newRow("unknown type") << "[Types]\n1\tA\n[Comps]\nM\tB\thi"
                                      << "line 4: unknown type \"B\"";
        QTest::newRow("missing fields") << "[Comps]\nM only"
                                        << "line 2: a compliment needs";
        // M stands here twice, so there are four entries but three distinct codes: the limit
        // applies to the entries as written.
        QTest::newRow("four genders") << "[Comps]\nM,F,B,M\t\thi"
                                      << "line 2: at most three";
    }
    void parseErrorsNameTheLine() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString message;
        QVERIFY(!ComplimentText::Parse(text, &message));
        // Comparing the start pins the line number and the kind of error, while the rest of the
        // sentence may be reworded freely.
        QVERIFY2(message.startsWith(error), qPrintable(message));
    }

    // Takes one small text file through build, check and export, each step using the file the step
    // before it wrote. The exit codes told apart are 0 for success, 1 for a database that fails
    // the check and 2 for a command the tool does not know.
    void toolBuildsChecksAndExports() {
        const QString source = m_env.filePath("mine.tsv");
        const QString db = m_env.filePath("mine.va");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each record has a purpose: the second compliment gives its type as the number 3 instead
        // of the name, the third has a code outside M, F and B and no type, and no compliment uses
        // designator 9.
        file.write("[Types]\n0\tNo Restriction\n3\tKindness\n9\tEmpty Type\n"
                   "[Comps]\nM,F,B\tKindness\tYou're kind.\nF\t3\tYou're wonderful.\n"
                   "x\t\tCode nobody chooses.\n");
        file.close();

        auto [code, output] = runTool({"build", source, db});
        QVERIFY2(code == 0, qPrintable(output));
        std::tie(code, output) = runTool({"check", db});
        QCOMPARE(code, 0);
        // The three types include designator 0. The two findings below are reported although the
        // exit code is 0.
        QVERIFY2(output.contains("OK, 3 compliments, 3 types"), qPrintable(output));
        QVERIFY2(output.contains("\"Empty Type\" has no compliments"), qPrintable(output));
        QVERIFY2(output.contains("gender code \"x\""), qPrintable(output));

        const QString exported = m_env.filePath("back.tsv");
        std::tie(code, output) = runTool({"export", db, exported});
        QCOMPARE(code, 0);
        QFile back(exported);
        QVERIFY(back.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(back.readAll());
        // This compliment went in with the number 3 and comes out with the name Kindness, so the
        // export writes type names whichever form was read.
        QVERIFY2(text.contains("F\tKindness\tYou're wonderful."), qPrintable(text));

        // A broken database fails the check with a reason and a non-zero exit.
        QFile junk(m_env.filePath("junk.va"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // A SQLite file starts with a fixed header string, which a run of x cannot match.
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        std::tie(code, output) = runTool({"check", junk.fileName()});
        QCOMPARE(code, 1);
        QVERIFY2(output.contains("error: the file is not a SQLite database"), qPrintable(output));
        std::tie(code, output) = runTool({"frobnicate"});
        QCOMPARE(code, 2);
    }

    // As check, export and repair refuse such a database: a pipe would block the build, a
    // device would feed it for ever.
    void buildReadsOnlyARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "pipe"
                                    << "it is a named pipe, not a text file";
        QTest::newRow("link to a device") << "device"
                                          << "it is a device, not a text file";
        QTest::newRow("folder") << "folder"
                                << "it is a folder, not a text file";
    }
    // Puts something other than a regular file where the source should be, then expects a prompt
    // refusal that names the kind and leaves no database behind. The path ends in the kind, so the
    // three rows do not meet in one folder.
    void buildReadsOnlyARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString source = m_env.filePath("source-" + kind);
        const QString db = m_env.filePath("from-" + kind + ".va");
        // Opening a pipe for reading blocks until someone opens it for writing, and nobody does
        // here. The link to /dev/zero must be reported as a device, so the tool has to judge what
        // the link leads to.
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", source));
        else
            QVERIFY(QDir().mkpath(source));
        // Started here and not through runTool, because the result of the wait is itself the test:
        // a tool still running after ten seconds has blocked on the source or is reading without
        // end.
        QProcess tool;
        tool.start(QStringLiteral(KUDORA_DB_TOOL), {"build", source, db});
        QVERIFY2(tool.waitForFinished(10000), "kudora-db build waited on the source");
        const QString output = QString::fromUtf8(tool.readAllStandardError());
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY2(output.contains("cannot read " + source + ": " + reason), qPrintable(output));
        QVERIFY(!QFile::exists(db));
    }

    void checkNamesWhatNoDrawReaches() {
        // A record deleted by hand, a number typed twice, one outside the count, one not a
        // number: the database works, and check says which compliments are never shown.
        const QString db = m_env.filePath("odd.va");
        // The five records make 1 to 5 the valid numbers. First and second hold 1 and 2, twin
        // repeats 1, 9 lies outside and the last has none, which leaves 3, 4 and 5 without a
        // compliment.
        test::FixtureDatabase(db)
            .createSchema()
            .addType("No Restriction", 0)
            .exec("INSERT INTO Comps (Number, Compliment, Gender1) VALUES (1, 'first', 'B'),"
                  " (1, 'twin', 'B'), (9, 'far away', 'B'), (2, 'second', 'B'),"
                  " (NULL, 'nameless', 'B')");
        auto [code, output] = runTool({"check", db});
        QCOMPARE(code, 0);
        for (const char *expected : {"the Number 1 of \"twin\" is taken by an earlier record",
                                     "the Number 9 of \"far away\" lies outside 1 to 5",
                                     "record 5 of Comps (\"nameless\") has no whole Number",
                                     "no compliment has the Number 3, 4, 5"})
            QVERIFY2(output.contains(expected), qPrintable(output));
        QVERIFY2(output.contains("OK, 5 compliments"), qPrintable(output));
        // The same findings on the same file now turn the exit code from 0 to 1.
        std::tie(code, output) = runTool({"check", "--strict", db});
        QCOMPARE(code, 1);
        // Exported whole: no record is lost to a shared or missing number.
        std::tie(code, output) = runTool({"export", db});
        QCOMPARE(code, 0);
        for (const char *text : {"first", "twin", "far away", "second", "nameless"})
            QVERIFY2(output.contains(text), qPrintable(output));
        // The bundled databases have nothing to warn about; the other languages name
        // designator 0 in their own words.
        for (const char *name : {"comps.va", "comps.de.va", "comps.es.va", "comps.fr.va"}) {
            std::tie(code, output) =
                runTool({"check", "--strict", QString(KUDORA_TEST_BIN_DIR "/") + name});
            // With --strict a warning changes the exit code, so the output needs no search of its
            // own and is printed just to explain a failure.
            QVERIFY2(code == 0, qPrintable(output));
        }
    }

    void buildKeepsTheOldFileWhenItFails() {
        const QString db = m_env.filePath("keep.va");
        ComplimentSource good;
        good.types = {{"No Restriction", 0}};
        good.compliments = {{"One", {"M", "F", "B"}, {}}};
        QString error;
        QVERIFY(DatabaseBuilder::Build(good, db, true, &error));
        // The target folder does not exist, so the build must report failure, and the database
        // built just before must still open afterwards.
        QVERIFY(!DatabaseBuilder::Build(good, m_env.filePath("no/such/folder/x.va"), true, &error));
        QVERIFY(ComplimentDatabase::Open(db).isOpen());

        // Built again over itself: replaced whole, and a reader of the old file keeps it.
        QFile old(db);
        // Opened before the rebuild on purpose. On Linux an open handle stays with the old file
        // when another takes over its name, whereas writing into the same file would change the
        // bytes read below.
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray before = old.readAll();
        ComplimentSource two = good;
        two.compliments.append({"Two", {"M", "F", "B"}, {}});
        QVERIFY2(DatabaseBuilder::Build(two, db, true, &error), qPrintable(error));
        // readAll left the position at the end, so without going back the second read would return
        // nothing.
        old.seek(0);
        QCOMPARE(old.readAll(), before);
        // Opening by path finds the new file with both compliments, while the handle above still
        // reads the old one.
        QCOMPARE(ComplimentDatabase::Open(db).comps()->rows.size(), 2);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestComplimentData)
#include "test_compliment_data.moc"
