// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged compliment databases, made from the bundled one with a fixed seed: flipped bytes,
// cut files and damage done through SQL. Each goes through kudora-db check and kudorix --tell
// as a user would run them; each must end with a clear message or a compliment, never a crash,
// a hang or a sanitizer report.
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <random>
#include <sqlite3.h>

namespace {

// Runs both programs as separate processes on each damaged copy, so a crash or a hang becomes an
// Outcome the test can judge instead of ending the test itself. The bundled file is read once into
// m_bundled, and each case starts from those bytes, changed either in memory before place writes
// them or through SQLite afterwards. verifyBothPrograms then applies the same checks to every
// case. A code of -1 stands for a program that crashed or was killed.
struct Outcome {
    bool finished = false;
    int code = -1;
    QString output;
};

Outcome run(const QString &program, const QStringList &args, const QString &folder) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without either display variable the programs cannot reach the tester's desktop.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(program, args);
    Outcome outcome;
    // Twenty seconds without an end counts as a hang; finished keeps that verdict even though the
    // kill below ends the process.
    outcome.finished = process.waitForFinished(20000);
    if (!outcome.finished)
        process.kill();
    // Waits for a killed process to be gone, so that its exit status and remaining output can be
    // read.
    process.waitForFinished();
    outcome.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.output =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return outcome;
}

// Returns false when the file cannot be opened or a statement fails. sqlite3_exec stops at the
// first error, so earlier statements in the same string may already have changed the file.
bool sqlDamage(const QString &path, const char *sql) {
    sqlite3 *db = nullptr;
    const bool opened = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK;
    const bool ok = opened && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace

class TestDamagedDatabases : public QObject {
    Q_OBJECT
    kudora::test::TestEnvironment m_env;
    QByteArray m_bundled;

    // A folder holding one damaged comps.va, for the programs to find in their working folder.
    QString place(const QString &name, const QByteArray &bytes) {
        // The name must differ for each case, or a later case would overwrite the folder of an
        // earlier one.
        const QString folder = m_env.filePath("damaged/" + name);
        QDir().mkpath(folder);
        QFile file(folder + "/comps.va");
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return folder;
    }

    void verifyBothPrograms(const QString &folder) {
        const Outcome check = run(KUDORA_DB_TOOL, {"check", folder + "/comps.va"}, folder);
        QVERIFY2(check.finished, "kudora-db check hung");
        // The -1 of a crash falls outside the accepted codes here and for --tell below, so the
        // test fails with the program's output as the message.
        QVERIFY2(check.code == 0 || check.code == 1, qPrintable(check.output));
        QVERIFY2(check.output.contains("OK,") || check.output.contains("error:"),
                 qPrintable(check.output));
        const Outcome tell = run(KUDORA_BIN "/kudorix", {"--tell"}, folder);
        QVERIFY2(tell.finished, "kudorix --tell hung");
        QVERIFY2(tell.code >= 0 && tell.code <= 2, qPrintable(tell.output));
        QVERIFY2(!tell.output.trimmed().isEmpty(), "kudorix --tell said nothing");
        // Output is searched as well as the exit code, because the undefined behaviour sanitizer
        // by default prints "runtime error" and lets the program go on.
        for (const Outcome *outcome : {&check, &tell}) {
            QVERIFY2(!outcome->output.contains("Sanitizer") &&
                         !outcome->output.contains("runtime error"),
                     qPrintable(outcome->output));
        }
    }

private slots:
    void initTestCase() {
        QFile bundled(KUDORA_BIN "/comps.va");
        QVERIFY(bundled.open(QIODevice::ReadOnly));
        m_bundled = bundled.readAll();
        // Besides catching a wrong file, this keeps the size nonzero for the remainders taken in
        // the cases below.
        QVERIFY(m_bundled.size() > 4096);
    }

    void flippedBytesAndCutFiles() {
        // The fixed seed gives the same sequence of draws in each run, so a failing folder name
        // such as flip17 points to the same damage again.
        std::mt19937 random(20261216);
        for (int i = 0; i < 120; ++i) {
            QByteArray bytes = m_bundled;
            const int flips = 1 + int(random() % 24);
            // The mask is 1 to 255, never 0, so each flip changes its byte, though a second flip
            // at the same place can undo it.
            for (int f = 0; f < flips; ++f)
                bytes[qsizetype(random() % quint32(bytes.size()))] ^= char(1 + random() % 255);
            verifyBothPrograms(place(QString("flip%1").arg(i), bytes));
        }
        for (int i = 0; i < 50; ++i) {
            // The length runs from 0 to one less than the full size, so at least one byte is
            // missing and an empty file is possible.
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
        const char *values[] = {"NULL",  "''",        "'text'", "x'00ff'", "1e300",           "-1",
                                "0",     "32768",     "-32769", "2.5",     "randomblob(300)", "'B'",
                                "'M,F'", "Number + 1"};
        // The seed fixes which columns, values and rows are drawn, but not the bytes that SQLite's
        // randomblob makes.
        std::mt19937 random(1216);
        for (int i = 0; i < 60; ++i) {
            // Each round starts from an undamaged copy; only the edits within one round add up.
            const QString folder = place(QString("values%1").arg(i), m_bundled);
            QStringList edits;
            const int count = 2 + int(random() % 3);
            for (int e = 0; e < count; ++e) {
                const QStringList column =
                    QString(columns[random() % std::size(columns)]).split('.');
                const QString value = values[random() % std::size(values)];
                // Picks part of the rows: "Number % 4 = 1" matches every fourth number, and "rowid
                // % 1 = 0" matches the whole Types table. Numbers changed by an earlier edit in
                // the round affect what a later one matches.
                const QString where = column[0] == "Comps"
                                          ? "Number % " + QString::number(2 + random() % 9) +
                                                " = " + QString::number(random() % 2)
                                          : "rowid % " + QString::number(1 + random() % 4) + " = 0";
                edits << "UPDATE " + column[0] + " SET " + column[1] + " = " + value + " WHERE " +
                             where;
                // An edit SQLite refuses (a key made NULL) is left out.
                sqlDamage(folder + "/comps.va", edits.last().toUtf8().constData());
            }
            const QString sql = edits.join("; ");
            verifyBothPrograms(folder);
            // A failed QVERIFY2 returns only from verifyBothPrograms, so the loop has to stop
            // itself. The edits printed include those SQLite refused.
            if (QTest::currentTestFailed()) {
                qWarning("after: %s", qPrintable(sql));
                return;
            }
        }
    }

    void damageDoneThroughSql_data() {
        QTest::addColumn<QString>("sql");
        // Each entry becomes a case of its own and may hold several statements. The last one adds
        // 33000 rows, numbered 1001 to 34000.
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
        // The tags sql0, sql1 and so on also name the folders of the cases, so they must stay
        // unique.
        int i = 0;
        for (const char *sql : statements)
            QTest::newRow(qPrintable(QString("sql%1").arg(i++))) << QString::fromLatin1(sql);
    }
    void damageDoneThroughSql() {
        QFETCH(QString, sql);
        const QString folder = place(QTest::currentDataTag(), m_bundled);
        // Unlike the random edits, these must all succeed, since a refused statement would leave
        // the intended damage undone and the case would prove nothing.
        QVERIFY2(sqlDamage(folder + "/comps.va", sql.toUtf8().constData()), qPrintable(sql));
        verifyBothPrograms(folder);
    }
};

// The guiless main creates a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestDamagedDatabases)
#include "test_damaged_databases.moc"
