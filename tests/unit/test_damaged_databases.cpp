// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged compliment databases, made from the bundled one with a fixed seed: flipped bytes,
// cut files and damage done through SQL. Each goes through kudora-db check and kudorix --tell
// as a user would run them; each must end with a clear message or a compliment, never a crash,
// a hang or a sanitizer report.
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What is left of one finished or killed program. The defaults describe a run that did not
// succeed, and code stays -1 for a crash, which no normal exit gives, so a check on the exit code
// also catches crashes.
struct Outcome {
    bool finished = false;
    int code = -1;
    QString output;
    qint64 milliseconds = 0;
};

// Runs a program to its end, or kills it after 20 seconds, and returns what it did. It asserts
// nothing itself; the callers judge the outcome. A program that could not be started also comes
// back with finished false, so it reads as a hang in the messages.
Outcome run(const QString &program, const QStringList &args, const QString &folder) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these two variables the programs find no X11 or Wayland display, so the result does
    // not depend on the desktop the tests run in.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    // kudorix is given no path to the database: it has to find comps.va in this folder.
    process.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    Outcome outcome;
    outcome.finished = process.waitForFinished(20000);
    // Read before the kill and the second wait, so it measures the program and not the cleaning
    // up.
    outcome.milliseconds = clock.elapsed();
    if (!outcome.finished)
        process.kill();
    // Waits for a killed process to be gone, so that its exit status and last output can be read.
    // For one that has already finished it returns at once.
    process.waitForFinished();
    outcome.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Standard output comes first and the errors after it, whatever order they were written in, so
    // the tests look for pieces of text and not for their order.
    outcome.output =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return outcome;
}

// Runs one or more SQL statements on the file. sqlite3_exec stops at the first that fails, and
// earlier ones outside a transaction stay done. The connection is closed before returning, so the
// programs started next meet no lock from here.
bool sqlDamage(const QString &path, const char *sql) {
    sqlite3 *db = nullptr;
    const bool opened = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK;
    const bool ok = opened && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace

// Each test puts its own copy of the bundled database in a folder of its own, damages it, and runs
// the two programs there as separate processes, so a crash ends the program and not the test.
// verifyRefusal is for damage that must be refused with a known message; verifyBothPrograms is for
// damage whose result may be either a refusal or a working database.
class TestDamagedDatabases : public QObject {
    Q_OBJECT
    kudora::test::TestEnvironment m_env;
    // Read once in initTestCase and left unchanged afterwards: the tests damage copies, so one
    // case does not affect the next.
    QByteArray m_bundled;

    // A folder holding one damaged comps.va, for the programs to find in their working folder.
    QString place(const QString &name, const QByteArray &bytes) {
        // The name becomes the folder, so names must differ within the run. With the same name the
        // database is overwritten, but a journal or log beside it would stay.
        const QString folder = m_env.filePath("damaged/" + name);
        QDir().mkpath(folder);
        QFile file(folder + "/comps.va");
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return folder;
    }

    // Both programs refuse the database in `folder` soon, naming the file and `fault`.
    void verifyRefusal(const QString &folder, const QString &fault, int seconds = 10) {
        const QString path = folder + "/comps.va";
        // kudora-db gets the full path while kudorix finds the file by its working folder; both
        // messages must still name the same full path.
        const Outcome check = run(KUDORA_DB_TOOL, {"check", path}, folder);
        const Outcome tell = run(KUDORA_BIN "/kudorix", {"--tell"}, folder);
        for (const Outcome *outcome : {&check, &tell}) {
            QVERIFY2(outcome->finished, qPrintable(outcome == &check ? "kudora-db check hung"
                                                                     : "kudorix --tell hung"));
            // A stricter limit than the 20 seconds in run: a refusal that comes too late fails
            // here, with the time it took.
            QVERIFY2(
                outcome->milliseconds < seconds * 1000,
                qPrintable(
                    QString("took %1 ms: %2").arg(outcome->milliseconds).arg(outcome->output)));
            QVERIFY2(outcome->output.contains(path) && outcome->output.contains(fault),
                     qPrintable(outcome->output));
            // The message alone: no sanitizer report, no warning of Qt's about the text.
            QVERIFY2(!outcome->output.contains("Sanitizer") && !outcome->output.contains("QString"),
                     qPrintable(outcome->output));
        }
        // The two programs use different exit codes for a refusal: 1 from kudora-db check, 2 from
        // kudorix --tell.
        QCOMPARE(check.code, 1);
        QCOMPARE(tell.code, 2);
    }

    // Accepts any orderly end, since random damage may miss everything that matters. A failed
    // check leaves this helper but not the test that called it; a caller that must stop has to ask
    // QTest::currentTestFailed.
    void verifyBothPrograms(const QString &folder) {
        const Outcome check = run(KUDORA_DB_TOOL, {"check", folder + "/comps.va"}, folder);
        QVERIFY2(check.finished, "kudora-db check hung");
        // A crash gives -1 and fails here, as does any exit code the check does not use for a good
        // or a faulty database.
        QVERIFY2(check.code == 0 || check.code == 1, qPrintable(check.output));
        QVERIFY2(check.output.contains("OK,") || check.output.contains("error:"),
                 qPrintable(check.output));
        const Outcome tell = run(KUDORA_BIN "/kudorix", {"--tell"}, folder);
        QVERIFY2(tell.finished, "kudorix --tell hung");
        QVERIFY2(tell.code >= 0 && tell.code <= 2, qPrintable(tell.output));
        QVERIFY2(!tell.output.trimmed().isEmpty(), "kudorix --tell said nothing");
        for (const Outcome *outcome : {&check, &tell}) {
            // "runtime error" is how the undefined behaviour sanitizer words its reports, which
            // need not contain the word "Sanitizer".
            QVERIFY2(!outcome->output.contains("Sanitizer") &&
                         !outcome->output.contains("runtime error"),
                     qPrintable(outcome->output));
        }
    }

private slots:
    // Qt Test runs this before the other tests and skips them if it fails.
    void initTestCase() {
        QFile bundled(KUDORA_BIN "/comps.va");
        QVERIFY(bundled.open(QIODevice::ReadOnly));
        m_bundled = bundled.readAll();
        // The size is also the divisor when random offsets are drawn, so an empty file must not
        // get past this point.
        QVERIFY(m_bundled.size() > 4096);
    }

    void flippedBytesAndCutFiles() {
        // The standard fixes the numbers mt19937 gives for a seed, so flip17 is the same damage in
        // each run as long as the bundled file is the same.
        std::mt19937 random(20261216);
        for (int i = 0; i < 120; ++i) {
            QByteArray bytes = m_bundled;
            // Between 1 and 24 bytes. Each is combined with a value from 1 to 255, never 0, so a
            // flip does change its byte, though two flips may meet at the same offset.
            const int flips = 1 + int(random() % 24);
            for (int f = 0; f < flips; ++f)
                bytes[qsizetype(random() % quint32(bytes.size()))] ^= char(1 + random() % 255);
            verifyBothPrograms(place(QString("flip%1").arg(i), bytes));
        }
        for (int i = 0; i < 50; ++i) {
            // The length runs from 0 to one less than the full size, so the file always loses
            // something and may end up empty.
            const qsizetype length = qsizetype(random() % quint32(m_bundled.size()));
            verifyBothPrograms(place(QString("cut%1").arg(i), m_bundled.left(length)));
        }
    }

    void randomValuesInRandomColumns() {
        // Two to four edits each: a column of either table given a value of another kind.
        const char *columns[] = {"Comps.Number",         "Comps.Compliment", "Comps.Gender1",
                                 "Comps.Gender2",        "Comps.Gender3",    "Comps.Type1",
                                 "Comps.Type5",          "Comps.Type10",     "Types.Type_text",
                                 "Types.Type_Designator"};
        // These are SQL expressions and not plain values: SQLite works them out for each row, so
        // randomblob(300) differs from row to row and Number + 1 depends on the row it changes.
        const char *values[] = {"NULL",  "''",        "'text'", "x'00ff'", "1e300",           "-1",
                                "0",     "32768",     "-32769", "2.5",     "randomblob(300)", "'B'",
                                "'M,F'", "Number + 1"};
        std::mt19937 random(1216);
        for (int i = 0; i < 60; ++i) {
            const QString folder = place(QString("values%1").arg(i), m_bundled);
            QStringList edits;
            const int count = 2 + int(random() % 3);
            for (int e = 0; e < count; ++e) {
                // Splits "Comps.Type5" into the table, column[0], and the column, column[1].
                const QStringList column =
                    QString(columns[random() % std::size(columns)]).split('.');
                const QString value = values[random() % std::size(values)];
                // Picks part of the rows. For Comps the divisor is 2 to 10 and the remainder 0 or
                // 1, so "Number % 2 = 1" takes the odd numbers. For Types the divisor is 1 to 4,
                // and 1 takes the whole table.
                const QString where = column[0] == "Comps"
                                          ? "Number % " + QString::number(2 + random() % 9) +
                                                " = " + QString::number(random() % 2)
                                          : "rowid % " + QString::number(1 + random() % 4) + " = 0";
                // The edits run one after another on the same file, so a later one sees the
                // numbers an earlier one left. The list also keeps those SQLite refused.
                edits << "UPDATE " + column[0] + " SET " + column[1] + " = " + value + " WHERE " +
                             where;
                // An edit SQLite refuses (a key made NULL) is left out.
                sqlDamage(folder + "/comps.va", edits.last().toUtf8().constData());
            }
            const QString sql = edits.join("; ");
            verifyBothPrograms(folder);
            // The helper's failed check returned only from the helper. Stopping here prints the
            // edits that belong to this failure before another database is tried.
            if (QTest::currentTestFailed()) {
                qWarning("after: %s", qPrintable(sql));
                return;
            }
        }
    }

    void damageDoneThroughSql_data() {
        QTest::addColumn<QString>("sql");
        // Missing tables and columns, wrong kinds of value, repeated rows and sizes past the
        // limits. The last one, for example, adds 33000 compliments, more than the 32767 the
        // programs accept.
        const char *statements[] = {
            "DROP TABLE Types",
            "DROP TABLE Comps",
            "ALTER TABLE Comps DROP COLUMN Gender3",
            "ALTER TABLE Types DROP COLUMN Type_Designator",
            "DELETE FROM Comps",
            "DELETE FROM Comps WHERE Number % 3 = 0",
            // Made again without its constraints, as another tool might have left it.
            "CREATE TABLE loose AS SELECT * FROM Comps; DROP TABLE Comps; "
            "ALTER TABLE loose RENAME TO Comps; UPDATE Comps SET Number = NULL WHERE Number % 7 = "
            "0",
            "UPDATE Comps SET Number = Number * 1000",
            "UPDATE Comps SET Number = 'n' || Number",
            "UPDATE Comps SET Compliment = NULL",
            "UPDATE Comps SET Compliment = hex(randomblob(50000)) WHERE Number < 20",
            "UPDATE Comps SET Compliment = randomblob(64)",
            "UPDATE Comps SET Gender1 = 7, Gender2 = x'00ff', Gender3 = NULL",
            "UPDATE Comps SET Type1 = 'x', Type2 = 1e300, Type3 = -99999999999",
            "UPDATE Types SET Type_Designator = NULL",
            "UPDATE Types SET Type_Designator = 123456789",
            "UPDATE Types SET Type_text = NULL",
            "DROP INDEX CompsNumber; INSERT INTO Comps SELECT * FROM Comps",
            "INSERT INTO Types SELECT * FROM Types",
            "CREATE TABLE c2 (Number INTEGER PRIMARY KEY, Compliment, Gender1, Gender2, Gender3, "
            "Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10) WITHOUT ROWID;"
            "INSERT INTO c2 SELECT Number, Compliment, Gender1, Gender2, Gender3, Type1, Type2, "
            "Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10 FROM Comps;"
            "DROP TABLE Comps; ALTER TABLE c2 RENAME TO Comps",
            "CREATE TABLE big AS SELECT * FROM Comps; "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000) "
            "INSERT INTO Comps (Number, Compliment, Gender1) SELECT i + 1000, 'more', 'B' FROM n",
        };
        int i = 0;
        // The rows are named sql0, sql1 and so on. The test uses the name as its folder, so it
        // must be unique and fit for a path.
        for (const char *sql : statements)
            QTest::newRow(qPrintable(QString("sql%1").arg(i++))) << QString::fromLatin1(sql);
    }
    void damageDoneThroughSql() {
        QFETCH(QString, sql);
        const QString folder = place(QTest::currentDataTag(), m_bundled);
        // Unlike the random edits, each of these must succeed; otherwise the test would run on an
        // undamaged database and prove nothing.
        QVERIFY2(sqlDamage(folder + "/comps.va", sql.toUtf8().constData()), qPrintable(sql));
        verifyBothPrograms(folder);
    }

    // An index that no longer matches its table, as a hand edit of the schema leaves it: the
    // check finds it and says so; the programs read no index, and pick on as before.
    void indexNotMatchingItsTable_data() {
        QTest::addColumn<QString>("definition");
        QTest::newRow("another column") << "CREATE INDEX CompsNumber ON Comps (Compliment)";
        QTest::newRow("another order") << "CREATE UNIQUE INDEX CompsNumber ON Comps (Number DESC)";
    }
    void indexNotMatchingItsTable() {
        QFETCH(QString, definition);
        const QString folder = place(QTest::currentDataTag(), m_bundled);
        const QString path = folder + "/comps.va";
        // With writable_schema on, the UPDATE changes just the stored text of the index. Its
        // entries stay as they were built, so text and content no longer agree. The definition
        // stands between single quotes and must not contain one.
        const QString sql = "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = '" +
                            definition + "' WHERE name = 'CompsNumber'";
        QVERIFY2(sqlDamage(path, sql.toUtf8().constData()), qPrintable(sql));
        const Outcome check = run(KUDORA_DB_TOOL, {"check", path}, folder);
        QVERIFY2(check.finished, "kudora-db check hung");
        QCOMPARE(check.code, 1);
        // The whole message is compared, from the path to the advice, as the user needs both to
        // act on it.
        QVERIFY2(check.output.contains(path + ": error: an index does not match its table (row 1 "
                                              "missing from index CompsNumber); make the database "
                                              "again with kudora-db export and build"),
                 qPrintable(check.output));
        // Picking a compliment does not depend on the index, so the same file that fails the check
        // must still give one here.
        const Outcome tell = run(KUDORA_BIN "/kudorix", {"--tell"}, folder);
        QVERIFY2(tell.finished && tell.code == 0 && !tell.output.trimmed().isEmpty(),
                 qPrintable(tell.output));
    }

    void aLargeFileGetsTheQuickCheckAndANote() {
        // The full check of a large file with indexes takes many times as long: there the check
        // says that it compared no index.
        const QString folder = place("large", m_bundled);
        const QString path = folder + "/comps.va";
        // The recursion yields 1 to 17, so the extra table holds 17 random blobs of 1048576 bytes
        // each.
        QVERIFY(sqlDamage(path, "CREATE TABLE pad AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                "SELECT i + 1 FROM n WHERE i < 17) SELECT randomblob(1048576) "
                                "FROM n"));
        // The shift binds tighter than the comparison: 17 << 20 is 17825792 bytes, the size of the
        // blobs alone. The bundled data and SQLite's own bookkeeping take the file above it.
        QVERIFY(QFileInfo(path).size() > 17 << 20);
        const Outcome check = run(KUDORA_DB_TOOL, {"check", path}, folder);
        // Exit code 0 shows that the note is no error: a large database passes the check.
        QVERIFY2(check.code == 0 && check.output.contains(path + ": note: the file is large, so "
                                                                 "its indexes were not compared "
                                                                 "with their tables"),
                 qPrintable(check.output));
    }

    void unboundedViewsEndWithAMessage_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("fault");
        // The recursion has no WHERE to stop it, so a query that needs its last row never
        // finishes.
        const QString endless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ";
        // The real table moves to c0, so the view can take the name Comps and still draw on the
        // real rows.
        const QString comps = "ALTER TABLE Comps RENAME TO c0; CREATE VIEW Comps AS ";
        // The view needs the columns Type1 to Type10 like the table; otherwise it could be refused
        // for a missing column before its length matters.
        QStringList nulls;
        for (int i = 1; i <= 10; ++i)
            nulls << QString("NULL AS Type%1").arg(i);
        // Rows that keep coming: reading stops at the first row past the limit.
        QTest::newRow("recursive CTE")
            << comps + endless +
                   "SELECT i AS Number, 'more' AS Compliment, 'B' AS Gender1, NULL AS Gender2, "
                   "NULL AS Gender3, " +
                   nulls.join(", ") + " FROM n"
            << "the table Comps holds more than 32767 compliments";
        // This one does end, but the row count is the cube of the table's: 32 compliments already
        // make 32768 rows, one past the limit.
        QTest::newRow("triple cross join") << comps + "SELECT a.* FROM c0 a, c0 b, c0 c"
                                           << "the table Comps holds more than 32767 compliments";
        QTest::newRow("endless Types")
            << "DROP TABLE Types; CREATE VIEW Types AS " + endless +
                   "SELECT 'type ' || i AS Type_text, 0 AS Type_Designator FROM n"
            << "the table Types holds more than 32767 types";
        // No first row ever: the work itself is stopped.
        QTest::newRow("sorted triple cross join")
            << comps + "SELECT a.* FROM c0 a, c0 b, c0 c ORDER BY random()"
            << "is Comps a view that never ends?";
        // The inner count has to reach the end of the endless recursion before the first row of c0
        // can be tested, so no row ever arrives and a limit on rows cannot help.
        QTest::newRow("endless count")
            << comps + "SELECT * FROM c0 WHERE (" + endless + "SELECT count(*) FROM n) > 0"
            << "is Comps a view that never ends?";
        // Sorting has to collect the rows before it can give out the first, so here too a row
        // limit is never reached.
        QTest::newRow("sorted endless Types")
            << "DROP TABLE Types; CREATE VIEW Types AS " + endless +
                   "SELECT 'type ' || i AS Type_text, i % 100 AS Type_Designator FROM n ORDER BY 1"
            << "is Types a view that never ends?";
    }
    void unboundedViewsEndWithAMessage() {
        QFETCH(QString, sql);
        QFETCH(QString, fault);
        const QString folder = place(QTest::currentDataTag(), m_bundled);
        QVERIFY2(sqlDamage(folder + "/comps.va", sql.toUtf8().constData()), qPrintable(sql));
        // Allows 15 seconds instead of the usual 10, as some of these queries are stopped only
        // after doing work, still below the 20 at which run kills the program.
        verifyRefusal(folder, fault, 15);
    }

    void interruptedChangeIsExplained() {
        // A writer's change half done: the journal holds the pages it changed, and the database
        // some of the changes. Copied as they are, the pair is what a crash leaves.
        const QString writing = place("journal-writer", m_bundled);
        const QString folder = place("hot-journal", {});
        sqlite3 *writer = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(writing + "/comps.va").constData(), &writer),
                 SQLITE_OK);
        // With a cache of one page SQLite has to write changed pages to the file before the
        // commit, and the journal ahead of them. With a larger cache the changes could stay in
        // memory and the copied file would show none.
        QCOMPARE(sqlite3_exec(writer,
                              "PRAGMA cache_size = 1; BEGIN; "
                              "UPDATE Comps SET Compliment = Compliment || ' (changed)'",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // QFile::copy does not overwrite, so the empty file made by place has to go first.
        QFile::remove(folder + "/comps.va");
        QVERIFY(QFile::copy(writing + "/comps.va", folder + "/comps.va"));
        QVERIFY(QFile::copy(writing + "/comps.va-journal", folder + "/comps.va-journal"));
        // The copies were taken while the transaction was open. This rollback undoes the writer's
        // own file and leaves the copied pair as it was.
        sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(writer);
        QFile journal(folder + "/comps.va-journal");
        QVERIFY(journal.open(QIODevice::ReadOnly));
        const QByteArray before = journal.readAll();
        // Makes sure the copy is a journal SQLite would act on. One without this beginning would
        // be ignored, and the test would pass or fail for the wrong reason.
        QVERIFY2(before.startsWith(QByteArray::fromHex("d9d505f920a163d7")),
                 "the journal is not one SQLite would roll back");
        journal.close();

        verifyRefusal(folder, "comps.va-journal beside it is left from a change that was "
                              "interrupted");
        // Reading never rolls back or removes what a writer left.
        QVERIFY(journal.open(QIODevice::ReadOnly));
        // Compares the bytes and not just the presence of the file, after both programs have been
        // run on it.
        QCOMPARE(journal.readAll(), before);
        journal.close();

        // What the message advises: the change is undone, and the database reads again.
        const Outcome repair = run(KUDORA_DB_TOOL, {"repair", folder + "/comps.va"}, folder);
        QVERIFY2(repair.code == 0 && repair.output.contains("OK,"), qPrintable(repair.output));
        QVERIFY(!QFile::exists(folder + "/comps.va-journal"));
        sqlite3 *db = nullptr;
        sqlite3_stmt *changed = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(folder + "/comps.va").constData(), &db), SQLITE_OK);
        // An "OK" from repair does not show which state was kept. No text may still end in
        // "(changed)", or part of the interrupted change has survived.
        sqlite3_prepare_v2(db, "SELECT count(*) FROM Comps WHERE Compliment LIKE '%(changed)'", -1,
                           &changed, nullptr);
        QCOMPARE(sqlite3_step(changed), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(changed, 0), 0);
        // sqlite3_close refuses to close a connection that still has an unfinished statement, so
        // this comes first.
        sqlite3_finalize(changed);
        sqlite3_close(db);
        verifyBothPrograms(folder);
    }

    void lockedDatabaseIsExplained() {
        const QString folder = place("locked", m_bundled);
        sqlite3 *writer = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(folder + "/comps.va").constData(), &writer),
                 SQLITE_OK);
        // Takes the exclusive lock at once, without changing anything, and keeps other connections
        // from reading too. It must be held until both programs have run.
        QCOMPARE(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        verifyRefusal(folder, "another program is changing the database");
        // Closing ends the open transaction and gives up the lock.
        sqlite3_close(writer);
    }

    void writeAheadLogOnAReadOnlyDrive() {
        if (geteuid() != 0)
            QSKIP("mounting a read-only file system needs root");
        const QString folder = place("wal-read-only", m_bundled);
        // The mode is stored in the database file, so it lasts after this connection closes and
        // goes along with a plain copy. Opening such a file normally needs a log and a shared
        // memory file beside it, which cannot be made on a read-only drive.
        QVERIFY(sqlDamage(folder + "/comps.va", "PRAGMA journal_mode = WAL"));
        // A private mount namespace: the read-only copy vanishes with the shell.
        const QString script =
            QString("mkdir -p ro && mount -t tmpfs none ro && cp comps.va ro/ && "
                    "mount -o remount,ro ro || exit 99; cd ro; '%1' check \"$PWD/comps.va\"; "
                    "echo \"check=$?\"; '%2' --tell; echo \"tell=$?\"")
                .arg(KUDORA_DB_TOOL, KUDORA_BIN "/kudorix");
        // Private propagation keeps the mounts inside the new namespace, so the rest of the system
        // does not see them. The empty folder "ro" remains, and mkdir -p accepts it on the second
        // run.
        const QStringList args{"--mount", "--propagation", "private", "sh", "-c", script};
        const Outcome outcome = run("unshare", args, folder);
        // Even root may be denied mounts, in a container for example. That says nothing about the
        // programs, so the test is skipped and not failed.
        if (outcome.code == 99 || outcome.output.contains("unshare:"))
            QSKIP(qPrintable("no read-only mount here: " + outcome.output));
        QVERIFY2(outcome.finished && outcome.code == 0, qPrintable(outcome.output));
        QVERIFY2(outcome.output.contains("check=1") && outcome.output.contains("tell=2"),
                 qPrintable(outcome.output));
        // Once from each program: both have to explain the refusal, not just exit with the right
        // code.
        QCOMPARE(outcome.output.count("keeps a write-ahead log"), 2);
        QVERIFY2(outcome.output.contains(folder + "/ro/comps.va"), qPrintable(outcome.output));

        // What the message advises: repaired where it may be written, it reads there too.
        const Outcome repair = run(KUDORA_DB_TOOL, {"repair", folder + "/comps.va"}, folder);
        QVERIFY2(repair.code == 0, qPrintable(repair.output));
        // The script copies comps.va afresh, so this run reads the repaired file, again on a
        // read-only mount.
        const Outcome again = run("unshare", args, folder);
        QVERIFY2(again.output.contains("check=0") && again.output.contains("tell=0"),
                 qPrintable(again.output));
    }

    void onlyARegularFileIsOpened_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder") << "folder"
                                << "it is a folder, not a database file";
        QTest::newRow("named pipe") << "pipe"
                                    << "it is a named pipe, not a database file";
        QTest::newRow("device") << "device"
                                << "it is a device, not a database file";
        // SQLite opens these beside the database itself; a pipe would block it.
        QTest::newRow("pipe as journal") << "pipe-journal"
                                         << "comps.va-journal beside it is a named pipe";
        QTest::newRow("pipe as log") << "pipe-wal"
                                     << "comps.va-wal beside it is a named pipe";
        QTest::newRow("folder as log") << "folder-wal"
                                       << "comps.va-wal beside it is a folder";
    }
    void onlyARegularFileIsOpened() {
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        const QString folder = m_env.filePath("kinds/" + kind);
        // Starts from nothing, because mkfifo and link fail when the name already exists.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString path = folder + "/comps.va";
        const QByteArray name = QFile::encodeName(path);
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "pipe") {
            // Nothing writes to this pipe, so a program that simply opened it for reading would
            // block until run kills it.
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        } else if (kind == "device") {
            // A symbolic link to the device, so the kind has to be judged by what the link leads
            // to and not by the link itself.
            QVERIFY(QFile::link("/dev/null", path));
        } else {
            QFile database(path);
            QVERIFY(database.open(QIODevice::WriteOnly));
            database.write(m_bundled);
            database.close();
            // The kind says what lies beside the database and under which name: "pipe-journal"
            // makes a pipe called comps.va-journal, "folder-wal" a folder called comps.va-wal. The
            // database itself is intact in these cases.
            const QByteArray beside = name + (kind.endsWith("wal") ? "-wal" : "-journal");
            if (kind.startsWith("pipe"))
                QCOMPARE(mkfifo(beside.constData(), 0600), 0);
            else
                QVERIFY(QDir().mkpath(QFile::decodeName(beside)));
        }
        const Outcome check = run(KUDORA_DB_TOOL, {"check", path}, folder);
        QVERIFY2(check.finished, "kudora-db check hung");
        QCOMPARE(check.code, 1);
        QVERIFY2(check.output.contains(path + ": error: " + fault), qPrintable(check.output));
        // The kinds with a dash are those with an intact comps.va and something wrong beside it.
        // For them kudorix must refuse with the same fault; for the others just the check is run.
        if (kind.contains('-'))
            verifyRefusal(folder, fault);
    }

    void checkNamesRepeatedAndEmptyTexts() {
        // Texts are compared one at a time as they are read from the file, none held.
        const QString folder = place("repeated-texts", m_bundled);
        // Numbers 3 and 7 get the text of number 1, and number 5 an empty one, so both warnings
        // come from a single check.
        QVERIFY(sqlDamage(folder + "/comps.va",
                          "UPDATE Comps SET Compliment = (SELECT Compliment FROM Comps WHERE "
                          "Number = 1) WHERE Number IN (3, 7); "
                          "UPDATE Comps SET Compliment = '' WHERE Number = 5"));
        const Outcome check = run(KUDORA_DB_TOOL, {"check", folder + "/comps.va"}, folder);
        // Repeated and empty texts are warnings: they are reported, but the database still passes.
        QCOMPARE(check.code, 0);
        for (const char *warning :
             {"compliment 3 repeats an earlier text", "compliment 7 repeats an earlier text",
              "compliment 5 has no text and is never shown"})
            QVERIFY2(check.output.contains(warning), qPrintable(check.output));
        // Exactly two: number 1, which holds the text first, is not reported, nor is the empty
        // text of number 5 counted as a repeat.
        QCOMPARE(check.output.count("repeats an earlier text"), 2);
    }
};

// Runs the tests with a QCoreApplication, so the test program needs no display either.
QTEST_GUILESS_MAIN(TestDamagedDatabases)
#include "test_damaged_databases.moc"
