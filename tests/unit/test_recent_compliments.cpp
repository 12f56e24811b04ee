// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/RecentCompliments.h"
#include "settings/StoredMemory.h"
#include "store/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QTest>

using namespace kudora;

// Checks the list of the last ten compliments on its own and then its way through the settings.
// Insertion works on the list in memory alone; saving merges it with what is stored at that
// moment, and loading fills a list from the numbered keys. Most tests therefore prepare the store,
// load or insert, save, and read the keys back directly. Positions count from 1, the newest.
class TestRecentCompliments : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Declared after the test environment and so constructed after it, when the environment is
    // already in place.
    SettingsStore m_store;

    QString stored(int n) const {
        return m_store.ReadSetting("Kudorix", "Startup", RecentCompliments::KeyName(n), "<none>");
    }

    // Writes texts.at(0) to position 1 and so on, and leaves higher positions as they are. To
    // replace a longer stored list, clear the settings first.
    void storeMemory(const QStringList &texts) {
        SettingsStore::Entries entries;
        for (int n = 1; n <= texts.size(); ++n)
            entries.append({RecentCompliments::KeyName(n), texts.at(n - 1)});
        QVERIFY(m_store.WriteSettings("Kudorix", "Startup", entries));
    }
    // Stops at the first absent key, so a text stored beyond a gap is not seen. Tests that care
    // about such a key read it with stored().
    QStringList storedMemory() const {
        QStringList texts;
        for (int n = 1; n <= RecentCompliments::kSize && stored(n) != "<none>"; ++n)
            texts << stored(n);
        return texts;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees what another
    // one stored.
    void init() { m_env.clearSettings(); }

    void keyNames() {
        QCOMPARE(RecentCompliments::KeyName(1), QStringLiteral("RememberedComp1"));
        QCOMPARE(RecentCompliments::KeyName(10), QStringLiteral("RememberedComp10"));
    }

    void firstStartExcludesNothingButEmptyText() {
        RecentCompliments memory;
        LoadRecentCompliments(m_store, memory);
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(memory.At(n), QString());
        QVERIFY(!memory.Contains("You shine"));
        QVERIFY(memory.Contains("")); // an empty position excludes a zero-length text only
    }

    void insertShiftsAndForgetsTheEleventh() {
        RecentCompliments memory;
        // Eleven insertions into ten places: c11 ends at position 1, c2 at position 10, and c1
        // drops out.
        for (int i = 1; i <= 11; ++i)
            memory.Insert("c" + QString::number(i));
        QCOMPARE(memory.At(1), QStringLiteral("c11"));
        QCOMPARE(memory.At(10), QStringLiteral("c2"));
        QVERIFY(!memory.Contains("c1"));
        QVERIFY(memory.Contains("c2"));
        QVERIFY(!memory.Contains("C2")); // exact, case-sensitive
    }

    void saveWritesOnlyFilledPositions() {
        RecentCompliments memory;
        memory.Insert("a");
        memory.Insert("b");
        memory.Insert("c");
        SaveRecentCompliments(m_store, memory);
        // Inserted as a, b, c, they are stored newest first, so c gets key 1 and a gets key 3. Key
        // 4 is not written at all, not even as empty text.
        QCOMPARE(stored(1), QStringLiteral("c"));
        QCOMPARE(stored(3), QStringLiteral("a"));
        QCOMPARE(stored(4), QStringLiteral("<none>"));
    }

    void emptyPositionsDeleteNothing() {
        m_store.WriteSetting("Kudorix", "Startup", "RememberedComp7", "older");
        RecentCompliments memory;
        memory.Insert("new");
        SaveRecentCompliments(m_store, memory);
        // The list has no text for position 7, and the save must neither blank nor remove the key
        // that is there.
        QCOMPARE(stored(7), QStringLiteral("older"));
    }

    void orderSurvivesARestartAndEmptyValuesAreAbsent() {
        RecentCompliments first;
        for (const char *text : {"one", "two", "three"})
            first.Insert(text);
        SaveRecentCompliments(m_store, first);
        m_store.WriteSetting("Kudorix", "Startup", "RememberedComp5", "");

        RecentCompliments second;
        // Inserted from oldest to newest, so before the load position 1 holds "held one", position
        // 4 "four" and position 5 "five". The load replaces the first three only.
        for (const char *text : {"five", "four", "held three", "held two", "held one"})
            second.Insert(text); // every position up to 5 holds text before the load
        LoadRecentCompliments(m_store, second);
        QCOMPARE(second.At(1), QStringLiteral("three"));
        QCOMPARE(second.At(2), QStringLiteral("two"));
        QCOMPARE(second.At(3), QStringLiteral("one"));
        QCOMPARE(second.At(4), QStringLiteral("four")); // not stored: left as it was
        QCOMPARE(second.At(5), QStringLiteral("five")); // stored empty: treated as absent
    }

    // Both programs keep the memory: a save puts this run's picks first, newest first, then what
    // is on the disk at that moment (the other program's picks), ten at most, none twice.
    void saveMergesWithTheMemoryOnDisk_data() {
        QTest::addColumn<QStringList>("atLoad");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QStringList>("atSave");
        QTest::addColumn<QStringList>("expected");
        const QStringList ten = {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10"};
        // The picks x and y were inserted in that order and come out as y, x. After them stands
        // the list on disk, with s, which this run never loaded.
        QTest::newRow("the saver picked one meanwhile")
            << QStringList{"a", "b"} << QStringList{"x", "y"} << QStringList{"s", "a", "b"}
            << QStringList{"y", "x", "s", "a", "b"};
        // One pick and ten stored texts make eleven, so d10, the oldest, is dropped.
        QTest::newRow("this run's picks push the oldest out")
            << ten << QStringList{"x"} << ten << QStringList{"x"} + ten.mid(0, 9);
        // d3 moves to the front and leaves its old place. The list stays at ten and d10 is kept.
        QTest::newRow("a pick already on the disk is not kept twice")
            << ten << QStringList{"d3"} << ten
            << QStringList{"d3", "d1", "d2", "d4", "d5", "d6", "d7", "d8", "d9", "d10"};
        // With nothing on disk, the texts loaded at the start are still kept behind the pick.
        QTest::newRow("the memory on disk was cleared")
            << QStringList{"a", "b"} << QStringList{"x"} << QStringList{}
            << QStringList{"x", "a", "b"};
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << "p" + QString::number(i);
        QStringList lastTen;
        for (int i = 12; i >= 3; --i)
            lastTen << "p" + QString::number(i);
        // The newest ten of twelve picks, p12 down to p3, fill every position, so nothing from the
        // disk remains.
        QTest::newRow("more than ten picks") << ten << twelve << ten << lastTen;
        // Texts that were merely loaded are not picks of this run. If they were, a and b would be
        // put before s.
        QTest::newRow("nothing picked keeps the other's order")
            << QStringList{"a", "b"} << QStringList{} << QStringList{"s", "a", "b"}
            << QStringList{"s", "a", "b"};
    }
    void saveMergesWithTheMemoryOnDisk() {
        QFETCH(QStringList, atLoad);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, atSave);
        QFETCH(QStringList, expected);
        storeMemory(atLoad);
        RecentCompliments memory;
        LoadRecentCompliments(m_store, memory);
        for (const QString &pick : picks)
            memory.Insert(pick);
        // Without clearing, keys from a longer first list would survive the shorter second one. In
        // the row with an empty disk, a and b would still be stored.
        m_env.clearSettings();
        storeMemory(atSave);
        QVERIFY(SaveRecentCompliments(m_store, memory));
        QCOMPARE(storedMemory(), expected);
        // The save also updates the list in memory, so the other program's picks are avoided from
        // then on.
        for (int n = 1; n <= expected.size(); ++n)
            QCOMPARE(memory.At(n), expected.at(n - 1)); // the picker now avoids them all
    }

    void picksSavedOnceAreNotPutFirstAgain() {
        // A checkpoint saves, the saver then shows one, and the program ends later.
        RecentCompliments memory;
        memory.Insert("x");
        QVERIFY(SaveRecentCompliments(m_store, memory));
        storeMemory({"s", "x"});
        memory.Insert("y");
        QVERIFY(SaveRecentCompliments(m_store, memory));
        // After the first save x no longer counts as new, so it keeps its place behind s. If it
        // still did, the result would be y, x, s.
        QCOMPARE(storedMemory(), (QStringList{"y", "s", "x"}));
    }

    void quotesAndApostrophesAreKeptExactly() {
        RecentCompliments memory;
        // Holds both double quotes and apostrophes. The comparison in Contains() is exact, so a
        // single character changed on the way through the store would fail the test.
        const QString text = QStringLiteral("When you ask \"How are you?\", you're listening.");
        memory.Insert(text);
        SaveRecentCompliments(m_store, memory);
        RecentCompliments loaded;
        LoadRecentCompliments(m_store, loaded);
        QVERIFY(loaded.Contains(text));
    }
};

QTEST_GUILESS_MAIN(TestRecentCompliments)
#include "test_recent_compliments.moc"
