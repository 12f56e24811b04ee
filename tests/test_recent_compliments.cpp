// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentCompliments.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QTest>

using namespace kudora;

// Checks the memory of the last ten compliments, first by itself and then through a settings
// store. Insert() puts the newest text at position 1, Save() writes the filled positions under
// numbered keys, and Load() reads them back over what the memory holds. The store is shared by all
// tests, so init() empties the settings before each one.
class TestRecentCompliments : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    SettingsStore m_store;

    QString stored(int n) const {
        return m_store.ReadSetting("Kudorix", "Startup", RecentCompliments::KeyName(n), "<none>");
    }

private slots:
    // Qt Test calls this before every test. Without it, keys saved by one test would show up where
    // the next expects none.
    void init() { m_env.clearSettings(); }

    void keyNames() {
        QCOMPARE(RecentCompliments::KeyName(1), QStringLiteral("RememberedComp1"));
        QCOMPARE(RecentCompliments::KeyName(10), QStringLiteral("RememberedComp10"));
    }

    void firstStartExcludesNothingButEmptyText() {
        RecentCompliments memory;
        memory.Load(m_store);
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(memory.At(n), QString());
        QVERIFY(!memory.Contains("You shine"));
        QVERIFY(memory.Contains("")); // an empty position excludes a zero-length text only
    }

    void insertShiftsAndForgetsTheEleventh() {
        RecentCompliments memory;
        // Eleven texts go into ten positions: c11 ends at 1, c2 at 10, and c1 falls out.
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
        // Position 1 holds the last text inserted, so a, b, c are stored as c, b, a, and key 4 is
        // not written.
        memory.Save(m_store);
        QCOMPARE(stored(1), QStringLiteral("c"));
        QCOMPARE(stored(3), QStringLiteral("a"));
        QCOMPARE(stored(4), QStringLiteral("<none>"));
    }

    void emptyPositionsDeleteNothing() {
        m_store.WriteSetting("Kudorix", "Startup", "RememberedComp7", "older");
        RecentCompliments memory;
        // Only position 1 is filled, so Save() must leave the older key 7 alone.
        memory.Insert("new");
        memory.Save(m_store);
        QCOMPARE(stored(7), QStringLiteral("older"));
    }

    void orderSurvivesARestartAndEmptyValuesAreAbsent() {
        RecentCompliments first;
        for (const char *text : {"one", "two", "three"})
            first.Insert(text);
        first.Save(m_store);
        m_store.WriteSetting("Kudorix", "Startup", "RememberedComp5", "");

        RecentCompliments second;
        // The last insert lands at 1, so "four" and "five" end at positions 4 and 5.
        for (const char *text : {"five", "four", "held three", "held two", "held one"})
            second.Insert(text); // every position up to 5 holds text before the load
        second.Load(m_store);
        QCOMPARE(second.At(1), QStringLiteral("three"));
        QCOMPARE(second.At(2), QStringLiteral("two"));
        QCOMPARE(second.At(3), QStringLiteral("one"));
        QCOMPARE(second.At(4), QStringLiteral("four")); // not stored: left as it was
        QCOMPARE(second.At(5), QStringLiteral("five")); // stored empty: treated as absent
    }

    void quotesAndApostrophesAreKeptExactly() {
        RecentCompliments memory;
        // Holds quotes, a comma and an apostrophe, characters a settings file may need to escape.
        const QString text = QStringLiteral("When you ask \"How are you?\", you're listening.");
        memory.Insert(text);
        memory.Save(m_store);
        RecentCompliments loaded;
        loaded.Load(m_store);
        QVERIFY(loaded.Contains(text));
    }
};

QTEST_GUILESS_MAIN(TestRecentCompliments)
#include "test_recent_compliments.moc"
