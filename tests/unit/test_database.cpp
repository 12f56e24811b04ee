// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/ComplimentDatabase.h"
#include "compliments/DatabaseLocator.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <unistd.h>

using namespace kudora;
using test::FixtureDatabase;

namespace {

// The memory the process holds now, in bytes.
qint64 residentBytes() {
    // The Linux proc file is read afresh on each call, so two calls around a piece of work give
    // its growth. If it can't be opened, the result is -1.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field counts resident pages, so it is multiplied by the page size: 2500 pages of
    // 4096 bytes make 10240000 bytes. A missing field reads as 0.
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Gives every text it is asked for back in brackets, to show what went through translation.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded counts as empty. This one makes its texts itself, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural count are ignored. Placeholders are still unfilled here,
    // so "no %1" comes back as "[no %1]" and a value put in later lands inside the brackets.
    QString translate(const char *, const char *source, const char * = nullptr,
                      int = -1) const override {
        return u'[' + QString::fromUtf8(source) + u']';
    }
};

} // namespace

// Most slots write a SQLite file through FixtureDatabase, open it with ComplimentDatabase::Open,
// and check either the refusal or what the tables and record sets return. Qt Test calls a slot's
// _data function first and then the slot once for each row. All slots share the folder of m_env
// for the whole run, so a fixture needs a name of its own or must be removed before it is made
// again. The later slots check how DatabaseLocator orders and picks paths.
class TestDatabase : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // Short names and row tags both end up here: "damaged" becomes damaged.va in the test folder.
    QString fixturePath(const QString &name) const { return m_env.filePath(name + ".va"); }

    // A small valid database: three compliments, two types, one with an apostrophe.
    FixtureDatabase small(const QString &name) {
        // The callers drop the returned object at once, so the fixture is gone before they open
        // the file it wrote.
        FixtureDatabase db(fixturePath(name));
        // recordSetOperations counts on these exact rows: the first compliment has Number 1 and a
        // single type, 4, and the last one added is "Third". Change them together.
        db.createSchema()
            .addType("No Restriction", 0)
            .addType("Mother's Day", 4)
            .add("You're \"wonderful\"", "M,F,B", "4")
            .add("Second", "M")
            .add("Third", "F", "4");
        return db;
    }

private slots:
    void bundledDatabaseOpens() {
        // The real database lies in the folder the build passes as KUDORA_TEST_BIN_DIR. Only a
        // lower bound is checked for its rows, so compliments can be added without touching the
        // test.
        const auto db = ComplimentDatabase::Open(QStringLiteral(KUDORA_TEST_BIN_DIR "/comps.va"));
        QVERIFY2(db.isOpen(), qPrintable(db.errorText()));
        QVERIFY(db.comps()->rows.size() >= 500);
    }

    void refusals_data() {
        // The setup word does two jobs: it picks the branch in makeRefused and it names the file.
        // A new row therefore needs a branch of the same name there.
        QTest::addColumn<QString>("setup");
        // Just a fragment of the message, looked for with contains, so the wording around it may
        // change.
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing file") << "missing"
                                      << "does not exist";
        QTest::newRow("not sqlite") << "text"
                                    << "not a SQLite database";
        QTest::newRow("damaged") << "damaged"
                                 << "damaged";
        // SQLite takes a file of zero bytes as a valid database without tables, so the refusal
        // comes from the check for tables and not from the file format.
        QTest::newRow("empty file") << "zero"
                                    << "table Comps is missing";
        QTest::newRow("no Types table") << "noTypes"
                                        << "table Types is missing";
        QTest::newRow("missing column") << "noGender3"
                                        << "lacks the column Gender3";
        QTest::newRow("no compliments") << "emptyComps"
                                        << "holds no compliments";
        QTest::newRow("too many") << "tooMany"
                                  << "more than 32767";
        QTest::newRow("too many types") << "tooManyTypes"
                                        << "the table Types holds more than 32767 types";
        QTest::newRow("type without designator") << "nullDesignator"
                                                 << "has no Type_Designator";
        QTest::newRow("designator too big") << "bigDesignator"
                                            << "not a whole number";
        QTest::newRow("a folder") << "folder"
                                  << "it is a folder, not a database file";
        QTest::newRow("a folder for the journal")
            << "journalFolder"
            << "journalFolder.va-journal beside it is a folder, where SQLite keeps its own file";
    }
    // Makes the refused database `setup` at `path`.
    void makeRefused(const QString &setup, const QString &path) {
        // Both refusal tests build the same paths in turn, so whatever the earlier one left must
        // go. QFile::remove does not take away a folder and the folder cases leave one, hence the
        // second call for each path.
        QFile::remove(path);
        QDir(path).removeRecursively();
        QFile::remove(path + "-journal");
        QDir(path + "-journal").removeRecursively();
        if (setup == "text") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 200 times 48 bytes make 9600, well beyond the 100 bytes of a SQLite header, so the
            // text is not refused merely for being short.
            f.write(QByteArray("This is not a database at all, just some words.\n").repeated(200));
        } else if (setup == "damaged") {
            // small() works out its own path from the name. It is the same file as path only
            // because the callers pass fixturePath(setup).
            small("damaged");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // A SQLite header is 100 bytes long. With it intact the file still presents itself as
            // a database, which sets this case apart from "text". The first byte changed, at 100,
            // becomes 0xA5 ^ 0x64 = 0xC1.
            QByteArray bytes = f.readAll();
            // Keep the header, scribble over the pages that hold the tables.
            for (qsizetype i = 100; i < bytes.size(); ++i)
                bytes[i] = char(0xA5 ^ (i & 0xFF));
            // readAll left the position at the end. Without going back, the scribbled bytes would
            // be appended and the good pages would stay in place.
            f.seek(0);
            f.write(bytes);
        } else if (setup == "zero") {
            QFile f(path);
            // Opening for writing is enough to create the file; nothing is written, so it stays at
            // zero bytes.
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (setup == "noTypes") {
            // A compliment is added so that the dropped table is the one thing to refuse.
            FixtureDatabase(path).createSchema().exec("DROP TABLE Types").add("A", "B");
        } else if (setup == "noGender3") {
            // Both tables are there and Gender3 alone is left out of Comps, so the message has to
            // name that column.
            FixtureDatabase(path).exec("CREATE TABLE Comps (Number, Compliment, Gender1, Gender2,"
                                       " Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8,"
                                       " Type9, Type10); CREATE TABLE Types (Type_text, "
                                       "Type_Designator)");
        } else if (setup == "emptyComps") {
            // A type is present and Comps exists but has no rows, so the emptiness of Comps is
            // what gets reported.
            FixtureDatabase(path).createSchema().addType("No Restriction", 0);
        } else if (setup == "tooMany") {
            // The recursion starts at 1 and adds a row while i is below 32768, so the last row is
            // 32768: exactly one more than the limit of 32767.
            FixtureDatabase(path).createSchema().exec(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768)"
                " INSERT INTO Comps (Number, Compliment, Gender1) SELECT i, 'c' || i, 'B' FROM n");
        } else if (setup == "tooManyTypes") {
            // The same count for Types. The one compliment keeps the database from being refused
            // as holding none.
            FixtureDatabase(path).createSchema().add("A", "B").exec(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768)"
                " INSERT INTO Types (Type_text, Type_Designator) SELECT 'type ' || i, 1 FROM n");
        } else if (setup == "nullDesignator") {
            // Leaving the designator out of the INSERT stores NULL in it.
            FixtureDatabase(path).createSchema().add("A", "B").exec(
                "INSERT INTO Types (Type_text) VALUES ('Lost')");
        } else if (setup == "bigDesignator") {
            FixtureDatabase(path).createSchema().add("A", "B").addType("Huge", 70000);
        } else if (setup == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (setup == "journalFolder") {
            // The database itself is valid here. The folder made beside it, under the name SQLite
            // uses for its rollback journal, is the whole reason for the refusal.
            small("journalFolder");
            QVERIFY(QDir().mkpath(path + "-journal"));
        }
    }

    void refusals() {
        QFETCH(QString, setup);
        QFETCH(QString, fault);
        const QString path = fixturePath(setup);
        makeRefused(setup, path);
        // A failed QVERIFY inside makeRefused returns from that function alone, so the caller has
        // to look for the failure itself before going on with a half-made file.
        if (QTest::currentTestFailed())
            return;
        const auto db = ComplimentDatabase::Open(path);
        QVERIFY(!db.isOpen());
        // The message must name the file as well as the fault, because a user may have several
        // databases in different places.
        QVERIFY2(db.errorText().contains(path), qPrintable(db.errorText()));
        QVERIFY2(db.errorText().contains(fault), qPrintable(db.errorText()));
        // A refused database hands out no record set at all, so callers must check isOpen before
        // they use one.
        QVERIFY(db.OpenRecordSet("Comps") == nullptr);
    }

    // A reader in another language gets each message translated as one sentence: the frame
    // is translated, and the fault in it is one translated text, not a phrase built of pieces.
    void refusalsTranslatedWhole_data() { refusals_data(); }
    void refusalsTranslatedWhole() {
        QFETCH(QString, setup);
        const QString path = fixturePath(setup);
        makeRefused(setup, path);
        if (QTest::currentTestFailed())
            return;
        // The marker is in place both for Open and for errorText, so a text is marked whichever of
        // the two translates it. It is removed before the checks, since a failed check leaves the
        // function at once.
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        const auto db = ComplimentDatabase::Open(path);
        const QString error = db.errorText();
        QCoreApplication::removeTranslator(&marking);
        QVERIFY(!db.isOpen());
        // With no fault recorded, value(0) gives an empty string, which fails the next check
        // instead of reading past the end of the list.
        const QString fault = db.faults().value(0);
        // The count of opening brackets finds a fault joined from pieces: "[a][b]" also starts and
        // ends with a bracket but has two of them.
        QVERIFY2(fault.startsWith(u'[') && fault.endsWith(u']') && fault.count(u'[') == 1,
                 qPrintable(fault));
        // The fault sits, already translated, inside the translated frame, as in "[x [fault] y]".
        QVERIFY2(error.startsWith(u'[') && error.endsWith(u']') && error.contains(fault),
                 qPrintable(error));
    }

    void oddNumbersOnlyMakeComplimentsUnreachable_data() {
        // Each statement inserts exactly two rows, which is the count the test compares with. A
        // new case has to keep to that.
        QTest::addColumn<QString>("sql");
        QTest::newRow("gap") << "INSERT INTO Comps (Number, Compliment, Gender1) VALUES "
                                "(1, 'A', 'B'), (3, 'C', 'B')";
        QTest::newRow("number twice") << "INSERT INTO Comps (Number, Compliment, Gender1) VALUES "
                                         "(1, 'A', 'B'), (1, 'B', 'B')";
        QTest::newRow("null number") << "INSERT INTO Comps (Number, Compliment, Gender1) VALUES "
                                        "(NULL, 'A', 'B'), (1, 'B', 'B')";
        QTest::newRow("text number") << "INSERT INTO Comps (Number, Compliment, Gender1) VALUES "
                                        "('one', 'A', 'B'), (2, 'B', 'B')";
    }
    void oddNumbersOnlyMakeComplimentsUnreachable() {
        // What a hand edit or another tool leaves: the database still opens.
        QFETCH(QString, sql);
        const QString path = fixturePath(QTest::currentDataTag());
        QFile::remove(path);
        // The columns are declared without types, so SQLite stores NULL and 'one' in Number just
        // as given. Types stays empty, which is no reason to refuse a database.
        FixtureDatabase(path)
            .exec("CREATE TABLE Comps (Number, Compliment, Gender1, Gender2, Gender3, Type1, "
                  "Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10);"
                  "CREATE TABLE Types (Type_text, Type_Designator)")
            .exec(sql);
        const auto db = ComplimentDatabase::Open(path);
        QVERIFY2(db.isOpen(), qPrintable(db.errorText()));
        // Rows with a repeated, missing or unusable Number still count. They are kept in the table
        // and not dropped on opening.
        QCOMPARE(db.comps()->rows.size(), 2);
    }

    void textsAreFoundAgainInEveryKindOfTable_data() {
        QTest::addColumn<QString>("sql");
        // The columns after Gender1, shared by the shapes of table below. They are there because a
        // database that lacks one of the required columns is refused.
        const QString columns = "Gender2, Gender3, Type1, Type2, Type3, Type4, Type5, Type6, "
                                "Type7, Type8, Type9, Type10";
        // No Number equals its row's position: 3 is stored first, 1 second, 2 third. Code that
        // mixed up Number, position and row id would return another row's text.
        const QString rows = "(3, 'three', 'B'), (1, 'one', 'B'), (2, 'two', 'B')";
        QTest::newRow("row ids") << "CREATE TABLE Comps (Number, Compliment, Gender1, " + columns +
                                        "); INSERT INTO Comps (Number, Compliment, "
                                        "Gender1) VALUES " +
                                        rows;
        // Its own columns take the names SQLite gives the row id.
        QTest::newRow("columns named rowid and oid")
            << "CREATE TABLE Comps (rowid, oid, Number, Compliment, Gender1, " + columns +
                   "); INSERT INTO Comps (rowid, oid, Number, Compliment, Gender1) VALUES "
                   "(1, 1, 3, 'three', 'B'), (1, 1, 1, 'one', 'B'), (1, 1, 2, 'two', 'B')";
        // Neither half of the key will do alone: 'a' stands in two rows and 'x' in two. The third
        // Shelf is a blob, which a TEXT column keeps as a blob, so the key has to go back to
        // SQLite with its type and its zero byte intact.
        QTest::newRow("key of two texts, no row ids")
            << "CREATE TABLE Comps (Number, Compliment, Gender1, " + columns +
                   ", Shelf TEXT, Place TEXT, PRIMARY KEY (Shelf, Place)) WITHOUT ROWID;"
                   "INSERT INTO Comps (Shelf, Place, Number, Compliment, Gender1) VALUES "
                   "('a', 'x', 3, 'three', 'B'), ('a', 'y', 1, 'one', 'B'), "
                   "(x'00ff', 'x', 2, 'two', 'B')";
        // A view has no key and no row ids of its own to find a row by, so its rows must be told
        // apart in some other way.
        QTest::newRow("view") << "CREATE TABLE c0 (Number, Compliment, Gender1, " + columns +
                                     "); INSERT INTO c0 (Number, Compliment, Gender1) VALUES " +
                                     rows + "; CREATE VIEW Comps AS SELECT * FROM c0";
    }
    void textsAreFoundAgainInEveryKindOfTable() {
        QFETCH(QString, sql);
        const QString path = fixturePath(QTest::currentDataTag());
        FixtureDatabase(path).exec(sql).exec("CREATE TABLE Types (Type_text, Type_Designator)");
        const auto db = ComplimentDatabase::Open(path);
        QVERIFY2(db.isOpen(), qPrintable(db.errorText()));
        auto comps = db.OpenRecordSet("Comps");
        // The order 2, 1, 3 is the stored order backwards, so reading on from the last row found
        // can't supply the next text.
        for (const auto &[number, text] : {std::pair{2, "two"}, {1, "one"}, {3, "three"}}) {
            QVERIFY(comps->FindFirst("Number", number));
            QCOMPARE(comps->Field("Compliment").toString(), QString::fromLatin1(text));
            // The same text read straight from the table, by row and column. Column 1 is
            // Compliment even where the file has rowid and oid in front, so the loaded table has a
            // column order of its own.
            QCOMPARE(db.comps()->value(comps->currentIndex(), 1).toString(),
                     QString::fromLatin1(text));
        }
        // A search by the text itself has to work too, although the texts may still be in the
        // file.
        QVERIFY(comps->FindFirst("Compliment", "two"));
        QCOMPARE(comps->Field("Number").toLongLong(), 2);
    }

    void longTextsAreReadWhenShown() {
        // 200 MB of text, twice that as strings if all of it were held.
        const QString path = fixturePath("long-texts");
        // printf with a precision of 100000 repeats its character that often, so 2000 rows hold
        // about 200 million characters. The number in front makes each text different.
        FixtureDatabase(path)
            .createSchema()
            .addType("No Restriction", 0)
            .exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                  "INSERT INTO Comps (Number, Compliment, Gender1) "
                  "SELECT i, i || ':' || printf('%.100000c', 'x'), 'B' FROM n");
        // Measured after the fixture is built, so the memory used in making it does not count as
        // growth.
        const qint64 before = residentBytes();
        const auto db = ComplimentDatabase::Open(path);
        const qint64 growth = residentBytes() - before;
        QVERIFY2(db.isOpen(), qPrintable(db.errorText()));
        // 64 << 20 is 67108864 bytes, about a third of the text at one byte a character, so an
        // Open that loaded the texts would go over it.
        QVERIFY2(growth < 64 << 20, qPrintable(QString("grew by %1 MB").arg(growth >> 20)));
        QCOMPARE(db.comps()->rows.size(), 2000);
        auto comps = db.OpenRecordSet("Comps");
        QVERIFY(comps->FindFirst("Number", 1234));
        const QString text = comps->Field("Compliment").toString();
        // "1234:" is 5 characters and the filling 100000, so the whole text came back, with
        // nothing cut off.
        QCOMPARE(text.size(), 100005);
        QVERIFY(text.startsWith("1234:xxx"));
    }

    void openingAMissingPathCreatesNothing() {
        const QString path = fixturePath("never");
        QVERIFY(!ComplimentDatabase::Open(path).isOpen());
        // SQLite by default creates a database that is not there. Such a file would later be found
        // as if it were the user's own.
        QVERIFY(!QFileInfo::exists(path));
    }

    void openingNeverWritesTheFile() {
        small("untouched");
        const QString path = fixturePath("untouched");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        // The same QFile is opened again further down, and open fails on a file that is still
        // open.
        f.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        {
            // The inner block ends the record set and both databases before the bytes are
            // compared, so anything written on closing would show as well.
            auto db = ComplimentDatabase::Open(path);
            auto other = ComplimentDatabase::Open(path); // both programs at once
            QVERIFY2(db.isOpen() && other.isOpen(), qPrintable(db.errorText()));
            auto comps = db.OpenRecordSet("Comps");
            comps->MoveLast();
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // The rollback journal and the write-ahead log are the files SQLite puts beside a database
        // it changes. One left here would mean that the folder had been written to.
        QVERIFY(!QFileInfo::exists(path + "-journal"));
        QVERIFY(!QFileInfo::exists(path + "-wal"));
    }

    void userMadeDatabaseInAnyOrderWithoutIndexes() {
        const QString path = fixturePath("user");
        // Columns in another order, extra columns, rows out of Number order, no index, no types.
        FixtureDatabase(path).exec(
            "CREATE TABLE comps (Extra TEXT, Type10, Type9, Type8, Type7, Type6, Type5, Type4, "
            "Type3, Type2, Type1, Gender3, Gender2, Gender1, Compliment, Number);"
            "CREATE TABLE types (Type_Designator, Type_text, Note);"
            "INSERT INTO comps (Number, Compliment, Gender1) VALUES (3, 'three', 'B');"
            "INSERT INTO comps (Number, Compliment, Gender1) VALUES (1, 'one', 'B');"
            "INSERT INTO comps (Number, Compliment, Gender1) VALUES (2, 'two', 'B');");
        const auto db = ComplimentDatabase::Open(path);
        QVERIFY2(db.isOpen(), qPrintable(db.errorText()));
        auto comps = db.OpenRecordSet("Comps");
        // The tables are named comps and types in this file, so names are matched without regard
        // to case. Number 2 is the last row stored, so it is found by value and not by position.
        QVERIFY(comps->FindFirst("Number", 2));
        QCOMPARE(comps->Field("Compliment").toString(), QStringLiteral("two"));
        // An empty cell comes back as an invalid QVariant, not as empty text.
        QCOMPARE(comps->Field("Gender2"), QVariant());
    }

    void tablesWithoutRowidAreReadInTheirOwnOrder() {
        // Made by tools that declare a primary key and leave out the row ids.
        const QString path = fixturePath("without-rowid");
        FixtureDatabase(path).exec(
            "CREATE TABLE Comps (Number INTEGER PRIMARY KEY, Compliment TEXT, Gender1 TEXT, "
            "Gender2 TEXT, Gender3 TEXT, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, "
            "Type9, Type10) WITHOUT ROWID;"
            "CREATE TABLE Types (Type_text TEXT PRIMARY KEY, Type_Designator INTEGER) "
            "WITHOUT ROWID;"
            "INSERT INTO Types VALUES ('No Restriction', 0);"
            "INSERT INTO Types VALUES ('Kindness', 3);"
            "INSERT INTO Comps (Number, Compliment, Gender1) VALUES (2, 'two', 'B');"
            "INSERT INTO Comps (Number, Compliment, Gender1) VALUES (1, 'one', 'B');");
        const auto db = ComplimentDatabase::Open(path);
        QVERIFY2(db.isOpen(), qPrintable(db.errorText()));
        // The table's natural order is its key's.
        QCOMPARE(db.comps()->value(0, db.comps()->columnIndex("Compliment")).toString(),
                 QStringLiteral("one"));
        QCOMPARE(db.types()->rows.size(), 2);
        auto comps = db.OpenRecordSet("Comps");
        QVERIFY(comps->FindFirst("Number", 2));
        QCOMPARE(comps->Field("Compliment").toString(), QStringLiteral("two"));
    }

    void searchesFindTheSameRowBeforeAndAfterAnIndex() {
        // The first searches of a column read along it, the later ones use an index: both
        // find the first row in table order, numbers by value and text exactly.
        const QString path = fixturePath("repeats");
        // Number has no declared type, so each value keeps its own: the text '2', the real 2.0,
        // the integer 2, a NULL and a blob stay different things in one column.
        FixtureDatabase(path).exec(
            "CREATE TABLE Comps (Number, Compliment, Gender1, Gender2, Gender3, Type1, Type2, "
            "Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10); "
            "CREATE TABLE Types (Type_text, Type_Designator); "
            "INSERT INTO Comps (Number, Compliment, Gender1) VALUES (1, 'a', 'B'), ('2', 'b', "
            "'B'), "
            "(2.0, 'c', 'B'), (2, 'd', 'B'), (NULL, 'e', 'B'), (2.5, 'f', 'B'), (1, 'g', 'B'), "
            "(x'02', 'h', 'B')");
        // Searching for the integer 2 passes over the text '2' in row b and stops at 2.0 in row c,
        // before the integer in row d. The text "2.5" finds nothing, as 2.5 is stored as a number.
        // A null value finds nothing either, not even the row whose Number is NULL. Empty text
        // stands for a miss.
        const QList<std::pair<QVariant, QString>> cases{
            {qlonglong(1), "a"}, {qlonglong(2), "c"}, {2.0, "c"},         {"2", "b"},
            {2.5, "f"},          {"2.5", ""},         {qlonglong(3), ""}, {QVariant(), ""}};
        for (const auto reading :
             {ComplimentDatabase::Reading::Whole, ComplimentDatabase::Reading::OnePick}) {
            const auto db = ComplimentDatabase::Open(path, reading);
            QVERIFY2(db.isOpen(), qPrintable(db.errorText()));
            auto comps = db.OpenRecordSet("Comps");
            // Eight searches in each of four rounds make 32 on one record set, so the same
            // questions are asked early and late and must get the same answers.
            for (int round = 0; round < 4; ++round) {
                for (const auto &[value, text] : cases) {
                    // Starting from the last row shows that FindFirst looks from the top of the
                    // table and not onward from the current record.
                    comps->MoveLast();
                    const bool found = comps->FindFirst("Number", value);
                    QCOMPARE(found ? comps->Field("Compliment").toString() : QString(), text);
                }
            }
        }
    }

    void recordSetOperations() {
        small("ops");
        const auto db = ComplimentDatabase::Open(fixturePath("ops"));
        QVERIFY(db.isOpen());
        auto comps = db.OpenRecordSet("Comps");
        auto types = db.OpenRecordSet("Types");
        // The spy is set up before the first move, so the counts below take in every move of
        // comps. Moves in types belong to another record set and are not counted.
        QSignalSpy changed(comps.get(), &RecordSet::currentChanged);

        QCOMPARE(comps->RecordCount(), 3);
        comps->MoveLast();
        QCOMPARE(comps->Field("Compliment").toString(), QStringLiteral("Third"));
        QVERIFY(comps->FindFirst("Number", 1));
        QCOMPARE(comps->Field("Compliment").toString(), QStringLiteral("You're \"wonderful\""));
        QCOMPARE(comps->Field("Type1").toLongLong(), 4);
        QVERIFY(comps->Field("Type2").isNull());
        // An unknown field reads as null, just like an empty one, so a misspelt name gives no
        // error.
        QVERIFY(comps->Field("NoSuchField").isNull());
        // One signal for MoveLast and one for FindFirst. Reading fields sends none.
        QCOMPARE(changed.count(), 2);

        // Finding the same record again still tells a bound display.
        QVERIFY(comps->FindFirst("Number", 1));
        QCOMPARE(changed.count(), 3);

        // A miss leaves the current record where it was.
        QVERIFY(!comps->FindFirst("Number", 99));
        QCOMPARE(comps->Field("Number").toLongLong(), 1);

        // Names are values: quotes and apostrophes are plain characters.
        QVERIFY(types->FindFirst("Type_text", "Mother's Day"));
        QCOMPARE(types->Field("Type_Designator").toLongLong(), 4);
        QVERIFY(!types->FindFirst("Type_text", "x' OR '1'='1"));
        QVERIFY(!types->FindFirst("Type_text", "mother's day")); // case matters
        QCOMPARE(types->ColumnValues("Type_text"), QStringList({"No Restriction", "Mother's Day"}));
    }

    void locations() {
        const QString own = "/home/ann/.local/share/kudora";
        // The candidates are compared as plain strings, so these folders need not exist. The order
        // is the rule being tested: working folder, own folder, program folder, shared data
        // folder.
        QCOMPARE(
            DatabaseLocator::MainProgramCandidates("/home/ann", own, "/opt/k/bin", "/usr/share/k"),
            QStringList({"/home/ann/comps.va", own + "/comps.va", "/opt/k/bin/comps.va",
                         "/usr/share/k/comps.va"}));
        // The user's own first, then the stored folder, with or without its separator.
        QCOMPARE(DatabaseLocator::SaverCandidates(own, "/opt/k/bin", "/home/ann", "/usr/bin",
                                                  "/usr/share/k")
                     .mid(0, 2),
                 QStringList({own + "/comps.va", "/opt/k/bin/comps.va"}));
        QCOMPARE(DatabaseLocator::SaverCandidates(own, "/opt/k/bin/", "/home/ann", "/usr/bin",
                                                  "/usr/share/k")
                     .at(1),
                 QStringLiteral("/opt/k/bin/comps.va"));
        // The backslashes are kept as they stand and the file name is joined with a slash.
        QCOMPARE(DatabaseLocator::SaverCandidates(own, "C:\\program files\\kudora", "/home/ann",
                                                  "/usr/bin", "/d")
                     .at(1),
                 QStringLiteral("C:\\program files\\kudora/comps.va"));
        // After the stored folder, the main program's places: the working folder first.
        QCOMPARE(DatabaseLocator::SaverCandidates(own, "/opt/k/bin", "/home/ann", "/usr/bin",
                                                  "/usr/share/k"),
                 QStringList({own + "/comps.va", "/opt/k/bin/comps.va", "/home/ann/comps.va",
                              "/usr/bin/comps.va", "/usr/share/k/comps.va"}));

        // The first that exists wins; the working directory comes first.
        const QString work = m_env.filePath("work");
        const QString program = m_env.filePath("program");
        QDir().mkpath(work);
        QDir().mkpath(program);
        // Opening the temporary QFile for writing creates an empty file. Choosing a path depends
        // on existence, not on what the file holds.
        QFile(program + "/comps.va").open(QIODevice::WriteOnly);
        const auto list = DatabaseLocator::MainProgramCandidates(work, "/nonexistent/own", program,
                                                                 "/nonexistent");
        QCOMPARE(DatabaseLocator::FirstExisting(list), program + "/comps.va");
        // The list is not built again. FirstExisting looks at the disk on each call, so the new
        // file in the earlier folder now wins.
        QFile(work + "/comps.va").open(QIODevice::WriteOnly);
        QCOMPARE(DatabaseLocator::FirstExisting(list), work + "/comps.va");
        // With none there, the first candidate is returned and not an empty path, so the caller
        // still has a file name to open or to report.
        QCOMPARE(DatabaseLocator::FirstExisting({"/nonexistent/a", "/nonexistent/b"}),
                 QStringLiteral("/nonexistent/a"));
    }

    // In each place the database in the user's language comes before comps.va, and a place
    // comes before the next as always. A language name never leaves its folder.
    void theUsersLanguageComesFirst_data() {
        QTest::addColumn<QStringList>("files"); // made in "work" and "program"
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("found");
        QTest::newRow("none in that language") << QStringList{"work/comps.va"} << "de"
                                               << "work/comps.va";
        // The place counts for more than the language: both names are tried in one folder before
        // the next folder is looked at.
        QTest::newRow("one's own comps.va in the working folder beats the program's")
            << QStringList{"work/comps.va", "program/comps.de.va"} << "de"
            << "work/comps.va";
        QTest::newRow("in the language beside the program")
            << QStringList{"program/comps.va", "program/comps.de.va"} << "de"
            << "program/comps.de.va";
        QTest::newRow("the working folder's first")
            << QStringList{"work/comps.fr.va", "program/comps.fr.va"} << "fr"
            << "work/comps.fr.va";
        QTest::newRow("another language is not taken")
            << QStringList{"work/comps.va", "work/comps.es.va"} << "de"
            << "work/comps.va";
        QTest::newRow("no language") << QStringList{"work/comps.va", "work/comps.de.va"} << ""
                                     << "work/comps.va";
        // Put into a file name unchecked, this language would give
        // work/comps.x/../../program/y.va. The folder comps.x and program/y.va are both made, so
        // that path would lead to a real file outside work; comps.va must be chosen instead.
        QTest::newRow("a path is no language")
            << QStringList{"work/comps.va", "work/comps.x/keep", "program/y.va"}
            << "x/../../program/y"
            << "work/comps.va";
    }
    void theUsersLanguageComesFirst() {
        QFETCH(QStringList, files);
        QFETCH(QString, language);
        QFETCH(QString, found);
        // Each row gets a folder named after its tag, so files made for one case can't be found by
        // another.
        const QString root = m_env.filePath(QTest::currentDataTag());
        for (const QString &file : files) {
            QDir().mkpath(QFileInfo(root + "/" + file).path());
            QFile(root + "/" + file).open(QIODevice::WriteOnly);
        }
        const auto list = DatabaseLocator::MainProgramCandidates(root + "/work", "/none/own",
                                                                 root + "/program", "/none");
        QCOMPARE(DatabaseLocator::FindInLanguage(list, language), root + "/" + found);
    }

    // A database in another language names "no restriction" in that language, and the list
    // does not offer the English name beside it.
    void restrictionChoices_data() {
        QTest::addColumn<QString>("types"); // name:designator, ...
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("English") << "No Restriction:0,Kindness:3"
                                 << QStringList{"No Restriction", "Kindness"};
        QTest::newRow("German") << "Keine Einschränkung:0,Mut:7"
                                << QStringList{"Keine Einschränkung", "Mut"};
        // Without a type of designator 0 the English name is put in front. In the rows above, the
        // type with designator 0 takes that place under its own name.
        QTest::newRow("no designator 0")
            << "Kindness:3" << QStringList{"No Restriction", "Kindness"};
    }
    void restrictionChoices() {
        QFETCH(QString, types);
        QFETCH(QStringList, choices);
        const QString path = fixturePath(QString("choices-") + QTest::currentDataTag());
        FixtureDatabase db(path);
        // One compliment is needed, as a database without any is refused.
        db.createSchema().add("A", "B");
        // "Mut:7" splits into the name "Mut" and the number 7. A type name with a comma or colon
        // in it can't be written in this form.
        for (const QString &type : types.split(','))
            db.addType(type.section(':', 0, 0), type.section(':', 1).toInt());
        QCOMPARE(ComplimentDatabase::Open(path).RestrictionChoices(), choices);
    }
};

// A core application without a GUI is enough, so no display is needed, and installTranslator has
// the application object it works with.
QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
