// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/RecentCompliments.h"
#include "settings/MainSettings.h"
#include "settings/SaverSettings.h"
#include "store/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <random>

using namespace kudora;

namespace {

// Lists what is really in a section by opening the settings with QSettings directly, not through
// the store under test. That also shows a key that should not be there, which reading known keys
// one by one would miss. The result is sorted so it can be compared with sorted().
QStringList keysOf(const QString &section) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Kudorix", "Kudorix");
    settings.beginGroup(section);
    QStringList keys = settings.childKeys();
    keys.sort();
    return keys;
}

// Takes its list by value, so the caller's list keeps its order and a braced list can be passed
// in.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

// Checks how both programs' settings go through the store: the main program uses the section
// "Startup", the saver "Saver". Tests either put raw text into a key and look at what loading
// makes of it, or save a filled struct and look at the stored text and at a fresh struct loaded
// from it. Both loaders also fill the memory of recent compliments. The sections are shared by all
// tests, so each one relies on init() having emptied them.
class TestSettings : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Declared after m_env, so the environment is set up before the store is built and is torn
    // down after it.
    SettingsStore m_store;

    // Writes raw text, past the conversions of SaveSettings and SaveSaverSettings, so a test can
    // store what those would not write.
    void put(const QString &section, const QString &key, const QString &value) {
        m_store.WriteSetting("Kudorix", section, key, value);
    }
    // The "<missing>" default keeps an absent key apart from one stored with empty text. A
    // comparison with QString() therefore proves that the key was written.
    QString stored(const QString &section, const QString &key) {
        return m_store.ReadSetting("Kudorix", section, key, "<missing>");
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees what an earlier one stored.
    void init() { m_env.clearSettings(); }

    // With nothing stored, Sex stays unset, which is different from any of the genders, and the
    // font values are empty, meaning no choice has been made.
    void mainFirstRunDefaults() {
        MainSettings values;
        RecentCompliments memory;
        LoadSettings(m_store, memory, values);
        QVERIFY(!values.Sex); // chosen by the user or by the first pick
        QCOMPARE(values.Restriction, QString());
        for (const QString &font :
             {values.ForeColor, values.FontName, values.FontSize, values.FontBold,
              values.FontItalic, values.FontUnderLine, values.FontStrikethru})
            QCOMPARE(font, QString());
        QCOMPARE(values.StartMinimized, false);
        QCOMPARE(values.TimerOn, false);
        QCOMPARE(values.TimerMinutes, 10.0);
        QCOMPARE(values.LaunchAtStartup, false);
        QCOMPARE(values.AppPath, QStringLiteral("c:\\program files\\kudora"));
        QCOMPARE(values.UseVoice, true);
        QCOMPARE(values.CurrentVoice, qint16(0));
    }

    // Sets most values to something other than their default, so a key that is not saved or not
    // read back shows up as a default in the second struct.
    void mainRoundTripWritesExactlyTheSection() {
        MainSettings values;
        values.Sex = Gender::Female;
        values.Restriction = "Mother's Day";
        values.FontName = "DejaVu Sans";
        values.FontSize = "9.75";
        values.FontBold = "True";
        values.ForeColor = "255";
        values.StartMinimized = true;
        values.TimerOn = true;
        values.TimerMinutes = 2.5;
        values.LaunchAtStartup = true;
        values.UseVoice = false;
        values.CurrentVoice = -1;
        RecentCompliments memory;
        // The newest compliment comes first: "second" goes to RememberedComp1 and "first" moves to
        // place 2, which is where it must be again after loading.
        memory.Insert("first");
        memory.Insert("second");
        // AppPath is taken from this argument, not from values.AppPath, which still holds its
        // default here.
        SaveSettings(m_store, memory, values, "/opt/kudora/bin");

        // The list must match exactly. LaunchAtStartup is stored under the key "Startup", inside
        // the section of the same name. Two compliments were inserted, so there are two
        // RememberedComp keys and no empty ones up to the tenth. CurrentVoiceName is absent
        // because no name was set.
        QStringList expected{"Sex",
                             "Restriction",
                             "AppPath",
                             "ForeColor",
                             "FontName",
                             "FontSize",
                             "FontBold",
                             "FontItalic",
                             "FontUnderLine",
                             "FontStrikethru",
                             "StartMinimized",
                             "TimerOn",
                             "TimerMinutes",
                             "Startup",
                             "UseVoice",
                             "CurrentVoice",
                             "WaitWhileFullScreen",
                             "TimedAsNotification",
                             "PausedUntil",
                             "RememberedComp1",
                             "RememberedComp2"};
        QCOMPARE(keysOf("Startup"), sorted(expected));
        QCOMPARE(stored("Startup", "AppPath"), QStringLiteral("/opt/kudora/bin"));
        // Flags are stored as the words True and False, not as numbers.
        QCOMPARE(stored("Startup", "StartMinimized"), QStringLiteral("True"));
        QCOMPARE(stored("Startup", "UseVoice"), QStringLiteral("False"));
        QCOMPARE(stored("Startup", "CurrentVoice"), QStringLiteral("-1"));
        QCOMPARE(stored("Startup", "FontItalic"), QString()); // empty values are written too
        QCOMPARE(stored("Startup", "RememberedComp1"), QStringLiteral("second"));

        MainSettings back;
        RecentCompliments backMemory;
        LoadSettings(m_store, backMemory, back);
        // Loading goes into new objects, so whatever matches here must have come from the store.
        QVERIFY(back.Sex == values.Sex);
        QCOMPARE(back.Restriction, values.Restriction);
        QCOMPARE(back.FontSize, values.FontSize);
        QCOMPARE(back.TimerMinutes, values.TimerMinutes);
        QCOMPARE(back.StartMinimized, true);
        QCOMPARE(back.LaunchAtStartup, true);
        QCOMPARE(back.UseVoice, false);
        QCOMPARE(back.CurrentVoice, qint16(-1));
        QCOMPARE(back.AppPath, QStringLiteral("/opt/kudora/bin"));
        QCOMPARE(backMemory.At(2), QStringLiteral("first"));
    }

    // A first run saves its empty font values as empty text. On the next run these must not count
    // as a choice, or the font the program already has would be replaced by an empty name.
    void emptyFontKeysKeepTheDesignFontAcrossRuns() {
        MainSettings first;
        RecentCompliments memory;
        LoadSettings(m_store, memory, first);
        SaveSettings(m_store, memory, first, "/bin");
        QCOMPARE(stored("Startup", "FontName"), QString());
        MainSettings second;
        // A marker for the font already in use. If loading assigned the stored empty text, it
        // would be gone.
        second.FontName = "held";
        LoadSettings(m_store, memory, second);
        QCOMPARE(second.FontName, QStringLiteral("held")); // empty stored text changes nothing
    }

    // Every row puts the same text into all the listed keys of both sections, then checks that
    // each value falls back on its own. "12abc" is there because a reader that stops at the first
    // letter would make 12 of it.
    void junkInEveryKeyReadsWithoutFailure_data() {
        QTest::addColumn<QString>("junk");
        QTest::newRow("word") << "maybe";
        QTest::newRow("empty") << "";
        QTest::newRow("number with text") << "12abc";
        QTest::newRow("binary-looking") << "@ByteArray(\\x1)";
    }
    void junkInEveryKeyReadsWithoutFailure() {
        QFETCH(QString, junk);
        for (const char *key : {"StartMinimized", "TimerOn", "Startup", "UseVoice", "CurrentVoice",
                                "TimerMinutes", "Sex"})
            put("Startup", key, junk);
        for (const char *key : {"RandomColors", "TimerOn", "UseVoice", "CurrentVoice", "SaverType",
                                "Speed", "Minutes"})
            put("Saver", key, junk);
        MainSettings main;
        RecentCompliments memory;
        LoadSettings(m_store, memory, main);
        // The fallbacks differ between the two programs: UseVoice is true for the main one and
        // false for the saver, and the voice is 0 here but 6 there. Mixing up the two sets of
        // defaults would fail.
        QCOMPARE(main.StartMinimized, false);
        QCOMPARE(main.UseVoice, true);
        QCOMPARE(main.CurrentVoice, qint16(0));
        QCOMPARE(main.TimerMinutes, 10.0); // no plain number: the tick counts 10
        QVERIFY(!main.Sex);                // no code: not chosen yet
        SaverSettings saver;
        LoadSaverSettings(m_store, memory, saver);
        QCOMPARE(saver.RandomColors, false);
        QCOMPARE(saver.TimerOn, true);
        QCOMPARE(saver.UseVoice, false);
        QCOMPARE(saver.CurrentVoice, qint16(6));
        QCOMPARE(saver.SaverType, SaverStyle::Bounce);
        QCOMPARE(saver.Speed, 20.0);
        // Unreadable minutes give 1, while a missing key gives 10, as saverFirstRunDefaults shows.
        // The two cases must not be merged into one default.
        QCOMPARE(saver.Minutes, 1.0); // every minute
    }

    // The name is compared as it stands, with case and blanks. This is stricter than for the
    // speed, where a blank in front is accepted, and for flags, where case does not matter.
    void saverStylesAreTheExactNames_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<SaverStyle>("style");
        QTest::newRow("Bounce") << "Bounce" << SaverStyle::Bounce;
        QTest::newRow("Appear") << "Appear" << SaverStyle::Appear;
        QTest::newRow("Scroll") << "Scroll" << SaverStyle::Scroll;
        QTest::newRow("another case is the default") << "scroll" << SaverStyle::Bounce;
        QTest::newRow("a blank around is the default") << "Appear " << SaverStyle::Bounce;
        QTest::newRow("empty is the default") << "" << SaverStyle::Bounce;
    }
    void saverStylesAreTheExactNames() {
        QFETCH(QString, stored);
        QFETCH(SaverStyle, style);
        put("Saver", "SaverType", stored);
        SaverSettings values;
        RecentCompliments memory;
        LoadSaverSettings(m_store, memory, values);
        QCOMPARE(values.SaverType, style);
    }

    // Numbers are kept as they were stored, fractions and values outside the dialog's range
    // included. Loading does not limit them; for the speed, SaverMotion keeps its step within the
    // screen. Text that is not a number as a whole gives the fallback, which is 20 for Speed and 1
    // for Minutes.
    void saverNumbersAsRead_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("value");
        QTest::newRow("speed") << "Speed"
                               << "40" << 40.0;
        QTest::newRow("speed with the arrows' blank") << "Speed"
                                                      << " 19" << 19.0;
        QTest::newRow("speed fraction") << "Speed"
                                        << "20.5" << 20.5;
        // Beyond what the setup dialog allows: still the step of "Bounce" and "Scroll".
        QTest::newRow("speed 150 is kept") << "Speed"
                                           << "150" << 150.0;
        QTest::newRow("speed below 1 is kept") << "Speed"
                                               << "-5" << -5.0;
        QTest::newRow("speed no number") << "Speed"
                                         << "fast" << 20.0;
        QTest::newRow("speed number and text") << "Speed"
                                               << "12abc" << 20.0;
        QTest::newRow("minutes") << "Minutes"
                                 << "3" << 3.0;
        QTest::newRow("minutes fraction") << "Minutes"
                                          << "2.5" << 2.5;
        // 0 is a readable number and stays 0. It must not be taken for a missing or unreadable
        // value, which would make it 10 or 1.
        QTest::newRow("minutes 0") << "Minutes"
                                   << "0" << 0.0;
        QTest::newRow("minutes number and text: every minute") << "Minutes"
                                                               << "5x" << 1.0;
        QTest::newRow("minutes empty: every minute") << "Minutes"
                                                     << "" << 1.0;
    }
    void saverNumbersAsRead() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(double, value);
        put("Saver", key, stored);
        SaverSettings values;
        RecentCompliments memory;
        LoadSaverSettings(m_store, memory, values);
        // A row sets one key, so only the matching field is compared; the other one has its
        // default.
        QCOMPARE(key == "Speed" ? values.Speed : values.Minutes, value);
    }

    // Besides the words, a number counts as a flag: 0 is false and -1 is true.
    void flagsAcceptWordsInAnyCaseAndNumbers_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("value");
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("0") << "0" << false;
    }
    // The text goes into one flag of each section, so both loaders are held to the same reading.
    // TimerOn is false by default for the main program, which makes the rows with true the telling
    // ones.
    void flagsAcceptWordsInAnyCaseAndNumbers() {
        QFETCH(QString, stored);
        QFETCH(bool, value);
        put("Startup", "TimerOn", stored);
        put("Saver", "RandomColors", stored);
        MainSettings main;
        SaverSettings saver;
        RecentCompliments memory;
        LoadSettings(m_store, memory, main);
        LoadSaverSettings(m_store, memory, saver);
        QCOMPARE(main.TimerOn, value);
        QCOMPARE(saver.RandomColors, value);
    }

    // A voice number is a qint16, from -32768 to 32767. Cut down to 16 bits, 40000 would turn into
    // -25536 and -40000 into 25536, both looking like real numbers, so the range has to be checked
    // before the conversion.
    void voiceNumberOutOfRangeKeepsTheDefault() {
        put("Startup", "CurrentVoice", "40000");
        put("Saver", "CurrentVoice", "-40000");
        MainSettings main;
        SaverSettings saver;
        RecentCompliments memory;
        LoadSettings(m_store, memory, main);
        LoadSaverSettings(m_store, memory, saver);
        QCOMPARE(main.CurrentVoice, qint16(0));
        QCOMPARE(saver.CurrentVoice, qint16(6));
    }

    void saverFirstRunDefaults() {
        SaverSettings values;
        // Unlike the main program's fonts, which empty text leaves alone, a missing saver key sets
        // the field to its default, so this value has to be replaced by Arial.
        values.FontName = "changed";
        RecentCompliments memory;
        LoadSaverSettings(m_store, memory, values);
        const SaverSettings d;
        // OnTop, the colours and the font values are held as text, the way they are stored, and
        // are compared as text.
        QCOMPARE(values.OnTop, QStringLiteral("0"));
        QCOMPARE(values.BackColor, QStringLiteral("0"));
        QCOMPARE(values.ForeColor, QStringLiteral("255"));
        QCOMPARE(values.FontName, QStringLiteral("Arial"));
        QCOMPARE(values.FontSize, QStringLiteral("12"));
        QCOMPARE(values.FontBold, QStringLiteral("False"));
        QCOMPARE(values.FontItalic, QStringLiteral("False"));
        QCOMPARE(values.SaverType, SaverStyle::Bounce);
        QCOMPARE(values.Speed, 20.0);
        QCOMPARE(values.Sex, Gender::Either);
        QCOMPARE(values.Restriction, QStringLiteral("No Restriction"));
        QCOMPARE(values.RandomColors, false);
        QCOMPARE(values.TimerOn, true);
        QCOMPARE(values.Minutes, 10.0);
        QCOMPARE(values.UseVoice, false);
        QCOMPARE(values.CurrentVoice, qint16(6));
        QCOMPARE(values.AppPath, QStringLiteral("C:\\program files\\kudora"));
    }

    void theVoiceNameIsKeptOnceKnown() {
        // No name yet (speech never answered): the sections keep their original keys.
        MainSettings main;
        SaverSettings saver;
        RecentCompliments nothingPicked;
        SaveSettings(m_store, nothingPicked, main, "/opt/kudora/bin");
        SaveSaverSettings(m_store, saver, "No Restriction");
        // The name key is left out while the name is empty. Empty font values are treated
        // differently: those are written as empty text.
        QVERIFY(!keysOf("Startup").contains("CurrentVoiceName"));
        QVERIFY(!keysOf("Saver").contains("CurrentVoiceName"));
        main.CurrentVoiceName = "English (America)+Alicia";
        saver.CurrentVoiceName = "English (Great Britain)+Annie";
        // Saving again over the same sections must add the names to what is already there.
        SaveSettings(m_store, nothingPicked, main, "/opt/kudora/bin");
        SaveSaverSettings(m_store, saver, "No Restriction");
        MainSettings mainBack;
        SaverSettings saverBack;
        RecentCompliments memory;
        LoadSettings(m_store, memory, mainBack);
        LoadSaverSettings(m_store, memory, saverBack);
        QCOMPARE(mainBack.CurrentVoiceName, main.CurrentVoiceName);
        QCOMPARE(saverBack.CurrentVoiceName, saver.CurrentVoiceName);
    }

    // Restriction is the exception in this round trip: what is saved is the last argument, here
    // "Humour", and the text in values.Restriction is ignored.
    void saverRoundTripWritesSixteenKeys() {
        SaverSettings values;
        values.SaverType = SaverStyle::Scroll;
        values.Speed = 19;
        values.Minutes = 2.5;
        values.RandomColors = true;
        values.UseVoice = true;
        values.CurrentVoice = 2;
        values.Restriction = "read at load";
        SaveSaverSettings(m_store, values, "Humour");
        // An exact list again, so a new key in the saver's section has to be added here on
        // purpose. No voice name is set, so CurrentVoiceName is not among the keys.
        QCOMPARE(keysOf("Saver"),
                 sorted({"OnTop", "BackColor", "ForeColor", "FontName", "FontSize", "FontBold",
                         "FontItalic", "SaverType", "Speed", "Sex", "Restriction", "RandomColors",
                         "TimerOn", "Minutes", "UseVoice", "CurrentVoice"}));
        QCOMPARE(stored("Saver", "Restriction"), QStringLiteral("Humour"));
        QCOMPARE(stored("Saver", "RandomColors"), QStringLiteral("True"));
        QCOMPARE(stored("Saver", "SaverType"), QStringLiteral("Scroll"));
        // A whole number is stored without a decimal part, "19" and not "19.0", while 2.5 keeps
        // its point.
        QCOMPARE(stored("Saver", "Speed"), QStringLiteral("19"));
        QCOMPARE(stored("Saver", "Minutes"), QStringLiteral("2.5"));
        QCOMPARE(stored("Saver", "CurrentVoice"), QStringLiteral("2"));
        QCOMPARE(keysOf("Startup"), QStringList()); // the saver writes nothing there

        // The new struct starts with Bounce, 20 and 10, so Scroll, 19 and 2.5 can only come from
        // the stored text.
        SaverSettings back;
        RecentCompliments memory;
        LoadSaverSettings(m_store, memory, back);
        QCOMPARE(back.SaverType, SaverStyle::Scroll);
        QCOMPARE(back.Speed, 19.0);
        QCOMPARE(back.Minutes, 2.5);
        QCOMPARE(back.Restriction, QStringLiteral("Humour"));
        QCOMPARE(back.UseVoice, true);
    }

    // OnTop does not follow the rules for flags: "True" and "-1" would both be true there but do
    // not count here. The text has to be "1" exactly, without a blank.
    void onlyOneMeansOverTheDesktop_data() {
        QTest::addColumn<QString>("onTop");
        QTest::addColumn<bool>("over");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("True") << "True" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow(" 1") << " 1" << false;
    }
    void onlyOneMeansOverTheDesktop() {
        QFETCH(QString, onTop);
        QFETCH(bool, over);
        put("Saver", "OnTop", onTop);
        SaverSettings values;
        RecentCompliments memory;
        LoadSaverSettings(m_store, memory, values);
        QCOMPARE(values.overDesktop(), over);
    }

    // The saver takes two things from the main program's section: the folder in AppPath and the
    // remembered compliments, so it knows what was shown last. Its own values come from "Saver"
    // alone.
    void saverReadsTheMemoryAndTheMainProgramsFolder() {
        put("Startup", "AppPath", "/usr/lib/kudora");
        put("Startup", "RememberedComp1", "shown by the main program");
        put("Startup", "UseVoice", "True"); // the main program's own, never read by the saver
        SaverSettings values;
        RecentCompliments memory;
        LoadSaverSettings(m_store, memory, values);
        QCOMPARE(values.AppPath, QStringLiteral("/usr/lib/kudora"));
        QVERIFY(memory.Contains("shown by the main program"));
        // "Startup" says True, yet the saver keeps its default of false, because its own section
        // has no UseVoice.
        QCOMPARE(values.UseVoice, false);
    }

    // One value is stored in each section, FontName in "Saver" and AppPath in "Startup". Both
    // being back at their defaults shows that the removal covers the two sections, not just the
    // saver's.
    void afterRemovalEverythingIsDefaultAgain() {
        SaverSettings values;
        values.FontName = "Courier";
        SaveSaverSettings(m_store, values, "Humour");
        put("Startup", "AppPath", "/x");
        m_store.DeleteAppSettings("Kudorix");
        SaverSettings back;
        RecentCompliments memory;
        LoadSaverSettings(m_store, memory, back);
        QCOMPARE(back.FontName, QStringLiteral("Arial"));
        QCOMPARE(back.AppPath, QStringLiteral("C:\\program files\\kudora"));
    }

    void junkSettingsFilesLoad() {
        // Hand edits, half-written files from other tools, binary rubbish: whatever the file
        // holds, both programs load their settings (fixed seed, so a failure repeats).
        std::mt19937 random(1216);
        // Real key names are used so that the rubbish reaches the code that converts each value,
        // instead of being passed over as unknown keys. The first and last places of the
        // compliment memory are included.
        const QStringList keys = SettingKeyNames(MainSettingKeys()) + SaverSettingKeyNames() +
                                 QStringList{"RememberedComp1", "RememberedComp10"};
        // Values picked for the edges of the conversions: numbers just outside 16 bits (-32769 and
        // 32768), one too long for any integer type, a huge double and "nan", and text that uses
        // the quotes, commas, escapes and @ forms that mean something to QSettings itself.
        const QList<QByteArray> values = {"",
                                          "True",
                                          "false",
                                          "-1",
                                          "99999999999999999999",
                                          "1e308",
                                          "nan",
                                          "\"unclosed",
                                          "a,b,c",
                                          "@Variant(\\0\\0)",
                                          "@ByteArray(x)",
                                          "\\x0\\0",
                                          "-32769",
                                          "32768"};
        const QString file = SettingsStore::Location("Kudorix");
        // QFile does not create folders, so the path has to exist before the first round opens the
        // file for writing.
        QDir().mkpath(QFileInfo(file).path());
        for (int round = 0; round < 300; ++round) {
            QByteArray text;
            // Between 0 and 39 lines, so an entirely empty file can occur too.
            const int lines = int(random() % 40);
            for (int l = 0; l < lines; ++l) {
                // Four kinds of line: a section header, a known key with an awkward value, raw
                // bytes, and a known key with a very long value. Headers come at random places, so
                // keys may stand before any section or in the wrong one, and a section may appear
                // twice.
                switch (random() % 4) {
                case 0:
                    text += random() % 2 ? "[Startup]\n" : "[Saver]\n";
                    break;
                case 1:
                    text += keys[int(random() % keys.size())].toUtf8() + "=" +
                            values[int(random() % values.size())] + "\n";
                    break;
                case 2: {
                    // Up to 59 bytes of any value, zero bytes and line breaks included, so one
                    // piece of rubbish can break into several lines.
                    QByteArray junk(int(random() % 60), '\0');
                    for (char &c : junk)
                        c = char(random() % 256);
                    text += junk + "\n";
                    break;
                }
                default:
                    // Up to 2999 times the same letter, for values far longer than the programs
                    // would write.
                    text += keys[int(random() % keys.size())].toUtf8() + "=" +
                            QByteArray(int(random() % 3000), char('a' + random() % 26)) + "\n";
                }
            }
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(text);
            // Closing flushes the text to disk. Without it the store could find an empty or partly
            // written file.
            out.close();
            // Each round gets a new store and new structs, so neither the settings nor the memory
            // carry over from the file before.
            SettingsStore store;
            RecentCompliments memory;
            MainSettings main;
            LoadSettings(store, memory, main);
            QVERIFY(main.CurrentVoice >= -32768 && main.CurrentVoice <= 32767);
            SaverSettings saver;
            LoadSaverSettings(store, memory, saver);
        }
        // The last round's rubbish must not be left at the store's real location once the test is
        // done.
        QFile::remove(file);
    }
};

// Settings and structs need no window, so a plain core application is enough to run the tests.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
