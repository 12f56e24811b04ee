// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/ComplimentDatabase.h"
#include "compliments/ComplimentPicker.h"
#include "compliments/RandomSource.h"
#include "compliments/RecentCompliments.h"
#include "support/FixtureDatabase.h"
#include "support/ScriptedRandom.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <random>

using namespace kudora;
using test::drawFor;
using test::FixtureDatabase;
using test::ScriptedRandom;
using Variant = ComplimentPicker::Variant;

namespace {

// The database, its two cursors and the memory of one program.
struct Program {
    // Declared before the cursors and so destroyed after them: members go in reverse order, and
    // the record sets are released while the database still exists.
    ComplimentDatabase db;
    std::unique_ptr<RecordSet> comps;
    std::unique_ptr<RecordSet> types;
    RecentCompliments memory;

    // Opens both tables once. Picks made through the same Program share these cursors, so the
    // record a pick ends on is still current when the next one starts.
    explicit Program(const QString &path) : db(ComplimentDatabase::Open(path)) {
        Q_ASSERT_X(db.isOpen(), "fixture", qPrintable(db.errorText()));
        comps = db.OpenRecordSet("Comps");
        types = db.OpenRecordSet("Types");
    }
    // Reads the record the cursor stands on, not the result of the pick. Comparing the two shows
    // that a pick leaves its compliment current in Comps.
    QString shown() const { return comps->Field("Compliment").toString(); }
    // Builds a new picker for each call, so whatever one pick hands to the next travels through
    // the two cursors and the memory. The full result stays in `last` for tests that need more
    // than found or not.
    bool pick(Variant variant, RandomSource &random, const QString &sex,
              const QString &type = "No Restriction") {
        ComplimentPicker picker(variant, *comps, *types, memory, random);
        last = picker.PickCompliment(sex, type);
        return last.found;
    }
    PickResult last;
};

} // namespace

// Drives the picker with scripted draws against small databases made for the purpose. drawFor(n,
// count) supplies the draw that lands on number n of count, so a test decides which records are
// tried and in what order, then checks the compliment, the number of tries, the cursor and the
// memory. Where chance itself is tested, or cannot change the outcome, a clock-seeded generator
// takes the place of the script.
class TestPicker : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // Records 1..6: man only, woman only, both codes without B, all three, lower case, null text;
    // then `change`, SQL that makes the tables odd.
    QString genders(const QString &change = QString()) {
        // The seven records carry the numbers 1 to 7, which is why tests on this database draw
        // with drawFor(n, 7). A change to the number of records has to be followed in those draws.
        const QString path = m_env.filePath("genders.va");
        FixtureDatabase fixture(path);
        fixture.createSchema()
            .addType("No Restriction", 0)
            .addType("Kindness", 3)
            .addType("Humour", 4)
            .addType("Mother's Day", 7)
            .add("man", "M", "3")
            .add("woman", "F", "4")
            .add("man and woman", "M,F", "3,4")
            .add("anyone", "M,F,B")
            .add("lower case", "m,f,b", "3")
            .exec("INSERT INTO Comps (Number, Compliment, Gender1, Type1) "
                  "VALUES (6, NULL, 'B', 3)")
            .addCompliment(7, "for mothers", "F", "7");
        if (!change.isEmpty())
            fixture.exec(change);
        return path;
    }

private slots:
    // `kudorix --tell` reads a row when a draw lands on it, the window reads every row at
    // open: the same draws must give the same compliments, in tables of every odd kind, and
    // through the first searches (along the column) and the later ones (by an index).
    void onePickReadingPicksAsTheWholeReadingDoes_data() {
        QTest::addColumn<QString>("sql");
        const QString columns = "Number, Compliment, Gender1, Gender2, Gender3, Type1, Type2, "
                                "Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10";
        QTest::newRow("as made") << QString();
        // Leaves six records numbered 1, 2, 2, 4, 6 and 7: a draw of 2 has two candidates, while
        // draws of 3 and 5 have none.
        QTest::newRow("numbers repeated and missing")
            << "UPDATE Comps SET Number = 2 WHERE Number = 5; DELETE FROM Comps WHERE Number = 3";
        // Columns without a declared type keep the storage class they are given, so '4' stays text
        // and 2.0 stays a fraction. A lookup by number must still find both.
        QTest::newRow("numbers as text and fractions, untyped columns")
            << "CREATE TABLE c2 (" + columns + "); INSERT INTO c2 SELECT " + columns +
                   " FROM Comps; DROP TABLE Comps; ALTER TABLE c2 RENAME TO Comps; "
                   "UPDATE Comps SET Number = '4' WHERE Number = 4; "
                   "UPDATE Comps SET Number = 2.0 WHERE Number = 2; "
                   "UPDATE Comps SET Gender1 = 'M' WHERE Number = 7";
        // Such a table has no row id, so a reading that fetches single rows cannot rely on one to
        // address them.
        QTest::newRow("without row ids")
            << "CREATE TABLE c2 (Number INTEGER PRIMARY KEY, Compliment, Gender1, Gender2, "
               "Gender3, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10) "
               "WITHOUT ROWID; INSERT INTO c2 SELECT " +
                   columns + " FROM Comps; DROP TABLE Comps; ALTER TABLE c2 RENAME TO Comps";
        // A view has no row ids either, and this one yields its records from the highest number
        // down, so the position of a row says nothing about its number.
        QTest::newRow("a view") << "ALTER TABLE Comps RENAME TO c0; CREATE VIEW Comps AS SELECT "
                                   "* FROM c0 ORDER BY Number DESC";
    }
    void onePickReadingPicksAsTheWholeReadingDoes() {
        QFETCH(QString, sql);
        const QString path = genders(sql);
        // The fixed seed makes the draws repeatable, and both readings are given the same list.
        std::mt19937 generator(29);
        QList<double> draws;
        for (int i = 0; i < 3000; ++i)
            draws << std::uniform_real_distribution<double>(0.0, 1.0)(generator);
        // Each call starts with its own database, memory and script, so the two readings can
        // differ only through the way they read. A database that fails to open gives its error
        // text as the single entry.
        const auto picks = [&](ComplimentDatabase::Reading reading) {
            const auto db = ComplimentDatabase::Open(path, reading);
            QStringList told;
            if (!db.isOpen())
                return QStringList{db.errorText()};
            auto comps = db.OpenRecordSet("Comps");
            auto types = db.OpenRecordSet("Types");
            RecentCompliments memory;
            ScriptedRandom random(draws);
            ComplimentPicker picker(Variant::MainProgram, *comps, *types, memory, random);
            const QStringList sexes{"M", "F", "B"};
            const QStringList restrictions{"No Restriction", "Kindness", "Humour", "Mother's Day"};
            // Three sexes and four restrictions repeat together after 12 picks, so 24 picks go
            // through every combination twice. The second time the memory is fuller.
            for (int i = 0; i < 24; ++i) {
                const PickResult pick = picker.PickCompliment(sexes[i % 3], restrictions[i % 4]);
                // The running count of draws is part of the comparison: two readings that reach
                // the same text after a different number of tries still count as different.
                told
                    << QString("%1 %2 after %3").arg(pick.found).arg(pick.text).arg(random.draws());
            }
            // The memory is compared as well, since it decides what later picks refuse.
            for (const auto &[key, text] : memory.Entries())
                told << key + '=' + text;
            return told;
        };
        const QStringList whole = picks(ComplimentDatabase::Reading::Whole);
        // The 24 picks give 24 entries, so more than that means memory entries were added too. It
        // also rules out two equal lists that hold nothing but an error message.
        QVERIFY2(whole.size() > 24, qPrintable(whole.join('\n')));
        QCOMPARE(picks(ComplimentDatabase::Reading::OnePick), whole);
    }

    void qualification_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("designator"); // 0: no restriction
        QTest::addColumn<bool>("qualifies");
        QTest::newRow("man under M") << 1 << "M" << 0 << true;
        QTest::newRow("man under F") << 1 << "F" << 0 << false;
        // B is a code of its own: a record marked for both M and F does not count as one for
        // either.
        QTest::newRow("M and F only, under B") << 3 << "B" << 0 << false;
        QTest::newRow("all three under B") << 4 << "B" << 0 << true;
        // Gender codes are compared with their case, so "m" does not answer to "M".
        QTest::newRow("lower case m under M") << 5 << "M" << 0 << false;
        // Record 3 has the types 3 and 4. The match on 4 shows that the search goes on past the
        // first type field.
        QTest::newRow("type matches second field") << 3 << "F" << 4 << true;
        QTest::newRow("type mismatch") << 1 << "M" << 4 << false;
        // A record without types is refused under any restriction tried here, yet the next row
        // shows it qualifies when there is none.
        QTest::newRow("no type fields, restricted") << 4 << "M" << 3 << false;
        QTest::newRow("no type fields, unrestricted") << 4 << "M" << 0 << true;
        // The gender fits and no type is asked for, so the null text alone is the reason for
        // refusal.
        QTest::newRow("null compliment") << 6 << "B" << 0 << false;
    }
    void qualification() {
        QFETCH(int, number);
        QFETCH(QString, sex);
        QFETCH(int, designator);
        QFETCH(bool, qualifies);
        Program p(genders());
        // Qualifies() judges the record that is current, so the cursor has to be placed first.
        QVERIFY(p.comps->FindFirst("Number", number));
        // The table's 0 becomes an absent designator, which is how Qualifies() is told that there
        // is no restriction.
        const std::optional<qint16> d =
            designator ? std::optional<qint16>(qint16(designator)) : std::nullopt;
        QCOMPARE(ComplimentPicker::Qualifies(*p.comps, sex, d, p.memory), qualifies);
    }

    // Record 4 qualifies under B in the table above, so the refusal here can come only from the
    // memory.
    void rememberedTextNeverQualifies() {
        Program p(genders());
        p.comps->FindFirst("Number", 4);
        p.memory.Insert("anyone");
        QVERIFY(!ComplimentPicker::Qualifies(*p.comps, "B", std::nullopt, p.memory));
    }

    void aPickSaysWhatItEndedOnAndHowManyItExamined() {
        // The result is the one the pick ended on, not each candidate.
        Program p(genders());
        // Record 2 is for a woman and is refused under M, then record 1 is accepted. That makes
        // two records examined.
        ScriptedRandom random({drawFor(2, 7), drawFor(1, 7)});
        QVERIFY(p.pick(Variant::MainProgram, random, "M"));
        QCOMPARE(p.last.text, QStringLiteral("man"));
        QCOMPARE(p.last.text, p.shown());
        QCOMPARE(p.last.examined, 2);
    }

    void emptyGenderPicksAsB() {
        Program p(genders());
        // Record 1 has only the code M and is refused, which it would not be if an empty gender
        // meant no restriction. Record 4 has B and is accepted.
        ScriptedRandom random({drawFor(1, 7), drawFor(4, 7)});
        QVERIFY(p.pick(Variant::MainProgram, random, QString()));
        QCOMPARE(p.shown(), QStringLiteral("anyone"));
    }

    void successInTheMainProgram() {
        Program p(genders());
        // 1 (man) fails under F, drawn twice counts twice, then 2 (woman) qualifies.
        ScriptedRandom random({drawFor(1, 7), drawFor(1, 7), drawFor(2, 7)});
        QString sex = "F";
        QVERIFY(p.pick(Variant::MainProgram, random, sex));
        QCOMPARE(p.shown(), QStringLiteral("woman"));
        // The accepted compliment goes to position 1 of the memory, the place of the newest.
        QCOMPARE(p.memory.At(1), QStringLiteral("woman"));
        QCOMPARE(random.draws(), 3);
        QCOMPARE(p.last.examined, 3);
    }

    void typeRestrictionByName() {
        Program p(genders());
        // Record 2 fits the gender but has type 4, while "Mother's Day" stands for 7 in Types. The
        // second draw, record 7, fits both.
        ScriptedRandom random({drawFor(2, 7), drawFor(7, 7)});
        QString sex = "F";
        QVERIFY(p.pick(Variant::MainProgram, random, sex, "Mother's Day"));
        QCOMPARE(p.shown(), QStringLiteral("for mothers"));
    }

    void unknownTypeNameLiftsTheRestriction() {
        Program p(genders());
        QString sex = "F";
        // A restricted pick leaves "Mother's Day" (7) current in Types; a name that is no type
        // must not inherit it, or record 2 (type 4) would be refused.
        ScriptedRandom first({drawFor(7, 7)});
        QVERIFY(p.pick(Variant::MainProgram, first, sex, "Mother's Day"));
        ScriptedRandom second({drawFor(2, 7)});
        QVERIFY(p.pick(Variant::MainProgram, second, sex, "No Such Type"));
        QCOMPARE(p.shown(), QStringLiteral("woman"));
        // Accepted on the very first draw, so no leftover restriction was applied.
        QCOMPARE(second.draws(), 1);
    }

    void typesMatchByValueWhateverTheStorage() {
        // Columns without a declared type keep what a tool wrote: numbers as text, and a type
        // named with digits as a number.
        const QString path = m_env.filePath("storage.va");
        FixtureDatabase(path).exec(
            "CREATE TABLE Comps (Number, Compliment, Gender1, Gender2, Gender3, Type1, Type2, "
            "Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10);"
            "CREATE TABLE Types (Type_text, Type_Designator);"
            "INSERT INTO Types VALUES ('No Restriction', 0);"
            "INSERT INTO Types VALUES ('Kindness', 3);"
            "INSERT INTO Types VALUES (2020, 5);"
            "INSERT INTO Comps (Number, Compliment, Gender1, Type1) VALUES (1, 'kind', 'B', '3');"
            "INSERT INTO Comps (Number, Compliment, Gender1, Type1) VALUES (2, 'twenty', 'B', 5);"
            "INSERT INTO Comps (Number, Compliment, Gender1, Type1) VALUES (3, 'other', 'B', 4);");
        Program p(path);
        QString sex = "B";
        // Record 3 has type 4 and is refused. Record 1 holds its type as the text '3' and must
        // match the number 3 that Kindness has in Types.
        ScriptedRandom kind({drawFor(3, 3), drawFor(1, 3)});
        QVERIFY(p.pick(Variant::MainProgram, kind, sex, "Kindness"));
        QCOMPARE(p.shown(), QStringLiteral("kind"));
        QCOMPARE(kind.draws(), 2); // "other" (type 4) refused: the restriction holds
        ScriptedRandom year({drawFor(3, 3), drawFor(2, 3)});
        // The name is asked for as text but stored as the number 2020. If it were not found, the
        // restriction would be lifted and record 3 would be taken on the first draw.
        QVERIFY(p.pick(Variant::MainProgram, year, sex, "2020"));
        QCOMPARE(p.shown(), QStringLiteral("twenty"));
        QCOMPARE(year.draws(), 2);
    }

    void aNumberWithoutARecordIsATry() {
        // Numbers 1 and 3 of two records: a draw of 2 finds nothing and counts as a try.
        const QString path = m_env.filePath("gap.va");
        FixtureDatabase(path)
            .createSchema()
            .addType("No Restriction", 0)
            .addCompliment(1, "one", "B")
            .addCompliment(3, "three, never drawn", "B");
        Program p(path);
        QString sex = "B";
        // Draws cover 1 up to the number of records, here 2, and not up to the highest number. The
        // record numbered 3 is therefore out of reach.
        ScriptedRandom random({drawFor(1, 2), drawFor(2, 2), drawFor(1, 2)});
        QVERIFY(p.pick(Variant::MainProgram, random, sex));
        QCOMPARE(p.shown(), QStringLiteral("one"));
        QCOMPARE(random.draws(), 1);
        // Only misses now: none may be judged by the record still current from before ("one",
        // which would qualify, its memory cleared).
        RecentCompliments fresh;
        // The one scripted value serves every draw of this pick, so each try lands on the missing
        // number 2.
        ScriptedRandom misses({drawFor(2, 2)});
        QVERIFY(!ComplimentPicker(Variant::MainProgram, *p.comps, *p.types, fresh, misses)
                     .PickCompliment(sex, "No Restriction")
                     .found);
        QCOMPARE(misses.draws(), 352); // every try counted, none found
        // And a miss among hits is one try more.
        ScriptedRandom mixed({drawFor(2, 2), drawFor(1, 2)});
        QVERIFY(ComplimentPicker(Variant::MainProgram, *p.comps, *p.types, fresh, mixed)
                    .PickCompliment(sex, "No Restriction")
                    .found);
        QCOMPARE(mixed.draws(), 2);
    }

    void exhaustedInTheMainProgram() {
        // "man" is remembered by the first pick. From then on the script yields record 2, so the
        // restricted pick below can never succeed and runs to its limit.
        Program p(genders());
        // "man" first; then only "woman", never for a man, until it is a woman's turn.
        ScriptedRandom random({drawFor(1, 7), drawFor(2, 7)});
        QString sex = "M";
        QVERIFY(p.pick(Variant::MainProgram, random, sex));
        const QStringList before{p.memory.At(1), p.memory.At(2)};
        // Nothing is for a man with type Humour (4) except "man and woman"; remember it.
        p.memory.Insert("man and woman");
        ComplimentPicker picker(Variant::MainProgram, *p.comps, *p.types, p.memory, random);
        const PickResult exhausted = picker.PickCompliment(sex, "Humour");
        QVERIFY(!exhausted.found);
        QCOMPARE(picker.lastExamined(), 351);
        QCOMPARE(exhausted.examined, 351);
        // In the main program a pick that runs out leaves the memory alone: "man and woman" is
        // still the newest and "man" has moved only by the insertion above.
        QCOMPARE(p.memory.At(1), QStringLiteral("man and woman")); // unchanged
        QCOMPARE(p.memory.At(2), before[0]);
        QCOMPARE(before[0], QStringLiteral("man"));

        // The next pick that succeeds shows the compliment again.
        sex = "F";
        QVERIFY(p.pick(Variant::MainProgram, random, sex));
        QCOMPARE(p.shown(), QStringLiteral("woman"));
        QVERIFY(p.last.found);
    }

    void exhaustedInTheSaverShowsThe352ndDraw() {
        Program p(genders());
        // 351 examined draws of record 2 (a woman's) under M, then the 352nd lands on 3.
        QList<double> script;
        for (int i = 0; i < 351; ++i)
            script << drawFor(2, 7);
        // The last value lands on record 5, whose lower-case codes do not match M. It would be
        // refused if it were examined, so its appearance shows that this draw is taken unchecked.
        script << drawFor(5, 7);
        ScriptedRandom random(script);
        QString sex = "M";
        ComplimentPicker picker(Variant::Saver, *p.comps, *p.types, p.memory, random);
        const PickResult result = picker.PickCompliment(sex, "No Restriction");
        // The saver has a text to show and still reports found as false. A caller must not read
        // false as "no text" in this variant.
        QVERIFY(!result.found);
        QCOMPARE(result.text, QStringLiteral("lower case"));
        QCOMPARE(random.draws(), 352);
        QCOMPARE(picker.lastExamined(), 351);
        QCOMPARE(p.shown(), QStringLiteral("lower case")); // breaks the restriction, shown anyway
        // Unlike the main program, the saver remembers the compliment it falls back on.
        QCOMPARE(p.memory.At(1), QStringLiteral("lower case"));
        QCOMPARE(result.examined, 351);
    }

    void oneCompliment() {
        const QString path = m_env.filePath("one.va");
        FixtureDatabase(path).createSchema().addType("No Restriction", 0).add("only", "M,F,B");
        Program p(path);
        // Chance cannot matter here: with a single record every draw lands on it.
        ClockSeededRandom random;
        QString sex = "B";
        QVERIFY(p.pick(Variant::MainProgram, random, sex));
        QCOMPARE(p.shown(), QStringLiteral("only"));
        // The only compliment is now remembered, so each further pick runs out of tries. Position
        // 2 staying empty shows that failed picks insert nothing.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!p.pick(Variant::MainProgram, random, sex));
        QCOMPARE(p.memory.At(2), QString());
    }

    void smallTypeRunsDryAfterEachIsShown() {
        const QString path = m_env.filePath("dry.va");
        FixtureDatabase db(path);
        db.createSchema().addType("No Restriction", 0).addType("Rare", 9);
        // Records 1 to 4 have the type of "Rare", 9, and the other 36 have type 1. Four successful
        // picks are therefore all that the restriction allows before something must be forgotten.
        for (int i = 1; i <= 40; ++i)
            db.add("c" + QString::number(i), "M,F,B", i <= 4 ? "9" : "1");
        Program p(path);
        // Every record in turn, again and again: the last rare one is certainly drawn (a clock-
        // seeded generator misses one record in 351 draws about once in 7,000 runs).
        QList<double> everyRecord;
        // Twenty rounds of 40 give 800 values, enough for the pick that runs dry with its 352
        // draws and for the short picks around it.
        for (int round = 0; round < 20; ++round) {
            for (int n = 1; n <= 40; ++n)
                everyRecord << drawFor(n, 40);
        }
        ScriptedRandom random(everyRecord);
        QString sex = "B";
        QSet<QString> shown;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(p.pick(Variant::MainProgram, random, sex, "Rare"));
            shown.insert(p.shown());
        }
        // A set drops duplicates, so a size of 4 means that each rare compliment was shown once.
        QCOMPARE(shown.size(), 4);
        QVERIFY(!p.pick(Variant::MainProgram, random, sex, "Rare"));
        // Other picks push the four out of the memory, then "Rare" works again.
        for (int i = 0; i < 10; ++i)
            QVERIFY(p.pick(Variant::MainProgram, random, sex));
        QVERIFY(p.pick(Variant::MainProgram, random, sex, "Rare"));
    }

    void neverRepeatsOneOfTheLastTen() {
        const QString path = m_env.filePath("twelve.va");
        FixtureDatabase db(path);
        db.createSchema().addType("No Restriction", 0);
        // Twelve records against a memory of ten leave two that qualify once the memory is full.
        // The chance that 351 draws all miss them is (10/12) to the power of 351, about 1 in 10 to
        // the power of 28, so random draws do not make the test unsteady.
        for (int i = 1; i <= 12; ++i)
            db.add("c" + QString::number(i), "M,F,B");
        Program p(path);
        ClockSeededRandom random;
        QString sex = "B";
        QStringList history;
        for (int i = 0; i < 200; ++i) {
            QVERIFY(p.pick(Variant::MainProgram, random, sex));
            // Looks only at the ten texts shown before this one: anything older may come back.
            QVERIFY(!history.mid(qMax(0, history.size() - 10)).contains(p.shown()));
            history << p.shown();
        }
    }

    void drawsAreUniform() {
        const QString path = m_env.filePath("uniform.va");
        FixtureDatabase db(path);
        db.createSchema().addType("No Restriction", 0);
        for (int i = 1; i <= 20; ++i)
            db.add("c" + QString::number(i), "M,F,B");
        Program p(path);
        ClockSeededRandom random;
        QHash<QString, int> counts;
        QString sex = "B";
        for (int i = 0; i < 20000; ++i) {
            // Without a new memory each time, the last ten compliments would be shut out and the
            // counts pressed towards each other. With it, every record qualifies and the first
            // draw decides.
            p.memory = RecentCompliments();
            p.pick(Variant::Saver, random, sex);
            ++counts[p.shown()];
        }
        QCOMPARE(counts.size(), 20);
        // 20,000 picks over 20 records average 1,000 each with a standard deviation of about 31.
        // The limits lie 200 away, more than six deviations, so a fair generator practically never
        // crosses them.
        for (int count : counts)
            QVERIFY2(count > 800 && count < 1200, qPrintable(QString::number(count)));
    }
};

QTEST_GUILESS_MAIN(TestPicker)
#include "test_picker.moc"
