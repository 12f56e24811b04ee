// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/EspeakVoiceData.h"
#include "speech/VoiceMatch.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace kudora;

// Checks how a wished-for voice description picks one voice from a list, and how espeak-ng's data
// files supply the facts behind that pick. The description is parsed into attributes, each voice
// carries a gender and a locale rank, and BestVoiceMatch() returns a position in the list. Two
// tests write small espeak data trees into temporary folders and read genders and language tags
// back from them. Genders are numbers throughout: 1 female, 2 male, 0 unknown. The tests share no
// state, so they can run in any order.
class TestVoiceMatch : public QObject {
    Q_OBJECT
private slots:
    // Keys are lowercased, and keys and values lose the spaces around them. Of the five parts
    // between semicolons two survive: the empty one, "broken" without an equals sign and "=x"
    // without a key are dropped without an error.
    void parsesAttributePairs() {
        const auto a = ParseVoiceDescription(" Mfg = Microsoft ;Gender=1;;broken;=x");
        QCOMPARE(a.value("mfg"), QStringLiteral("Microsoft"));
        QCOMPARE(a.value("gender"), QStringLiteral("1"));
        QCOMPARE(a.size(), 2);
    }

    void bestMatch_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("engine");
        // Positions count from 1, so with the list in bestMatch() 2 is "male" and 3 is "female".
        QTest::addColumn<int>("expected");
        QTest::newRow("first female") << "Mfg=Microsoft;Gender=1"
                                      << "speechd" << 3;
        QTest::newRow("first male") << "Gender=2"
                                    << "speechd" << 2;
        QTest::newRow("neutral asks for nothing") << "Gender=0"
                                                  << "speechd" << 1;
        // The engine name holds the maker's name here, and still the first voice is the answer: a
        // maker gives no voice an edge over another.
        QTest::newRow("maker alone decides nothing") << "Mfg=Microsoft"
                                                     << "sapi Microsoft" << 1;
        QTest::newRow("unknown attribute") << "Age=30"
                                           << "speechd" << 1;
        QTest::newRow("empty") << ""
                               << "speechd" << 1;
    }
    void bestMatch() {
        QFETCH(QString, description);
        QFETCH(QString, engine);
        QFETCH(int, expected);
        // Two voices share gender 1, so a row that asks for a female voice also shows that the
        // earlier of two equals is taken.
        const QVector<VoiceInfo> voices{
            {"unknown", 0}, {"male", 2}, {"female", 1}, {"female 2", 1}};
        QCOMPARE(BestVoiceMatch(voices, engine, description), expected);
    }

    void localeRank_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("voice");
        // A low rank is better. A tag for the locale's own territory gives its priority as it is,
        // the bare language gives 100 plus its priority, and no fitting tag gives 200. For en_US,
        // "en-gb 2, en 2" has no en-us, so "en 2" makes it 102.
        QTest::addColumn<int>("rank");
        // espeak-ng's own language lines for its English voices.
        QTest::newRow("US: America") << "en_US"
                                     << "en-us 2, en 3" << 2;
        QTest::newRow("US: Great Britain") << "en_US"
                                           << "en-gb 2, en 2" << 102;
        QTest::newRow("US: Caribbean") << "en_US"
                                       << "en-029, en 10" << 110;
        // The tag has to fit as a whole: en-us-nyc begins with en-us but does not count as it, and
        // with no plain "en" to fall back on the rank is 200.
        QTest::newRow("US: New York City, no plain en") << "en_US"
                                                        << "en-us-nyc" << 200;
        QTest::newRow("GB: Great Britain") << "en_GB"
                                           << "en-gb 2, en 2" << 2;
        // The regional tag is passed over, and en-gb with its priority 3 decides ahead of the
        // plain en.
        QTest::newRow("GB: Lancaster") << "en_GB"
                                       << "en-gb-x-gbclan, en-gb 3, en 5" << 3;
        QTest::newRow("GB: America") << "en_GB"
                                     << "en-us 2, en 3" << 103;
        QTest::newRow("another language") << "de_DE"
                                          << "en-us 2, en 3" << 200;
        QTest::newRow("no languages known") << "en_US"
                                            << "" << 200;
    }
    void localeRank() {
        QFETCH(QString, locale);
        QFETCH(QString, voice);
        QFETCH(int, rank);
        QList<VoiceLanguage> languages;
        for (const QString &part : voice.split(", ", Qt::SkipEmptyParts)) {
            const QStringList words = part.split(' ');
            // A tag without a number gets priority 5, the same value that espeakLanguageFiles()
            // expects from EspeakVoiceData.
            languages.append({words[0], words.size() > 1 ? words[1].toInt() : 5});
        }
        QCOMPARE(LocaleRank(languages, QLocale(locale)), rank);
    }

    // The third field is the locale rank. For Gender=1 the voices at 2, 4 and 5 fit; 4 and 5 share
    // the better rank 2, and 4 comes first. With no wish at all the rank alone decides, which
    // gives 3.
    void theLocaleDecidesOnlyBetweenEqualMatches() {
        // The list order of en_US on speech-dispatcher: Caribbean before America.
        const QVector<VoiceInfo> voices{{"English (Caribbean)", 0, 110},
                                        {"English (Caribbean)+Alicia", 1, 110},
                                        {"English (America)+Adam", 2, 2},
                                        {"English (America)+Alicia", 1, 2},
                                        {"English (America)+Annie", 1, 2}};
        QCOMPARE(BestVoiceMatch(voices, "speechd", "Mfg=Microsoft;Gender=1"), 4);
        QCOMPARE(BestVoiceMatch(voices, "speechd", "Gender=2"), 3);
        QCOMPARE(BestVoiceMatch(voices, "speechd", ""), 3);
        // A female voice of another territory still beats a male one of the user's own.
        QCOMPARE(BestVoiceMatch(voices.mid(0, 3), "speechd", "Gender=1"), 2);
    }

    // Falls back to the first voice although it is male; an unknown gender is not preferred to a
    // wrong one.
    void noFemaleVoiceGivesTheFirst() {
        QCOMPARE(BestVoiceMatch({{"a", 2}, {"b", 0}}, "x", "Gender=1"), 1);
    }

    // Zero can't be mistaken for a voice, as positions start at 1.
    void noVoicesGiveZero() { QCOMPARE(BestVoiceMatch({}, "speechd", "Gender=1"), 0); }

    void espeakVariantFiles() {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("voices/!v"));
        // A failed QVERIFY in here leaves just the lambda. The file is closed when f goes out of
        // scope, so its text is on disk before anything reads it.
        auto write = [&](const QString &file, const QByteArray &text) {
            QFile f(dir.filePath("voices/!v/" + file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write("f1", "language variant\nname female1\ngender female 70\n");
        write("Alicia", "language variant\nname Alicia\ngender female\n");
        write("m3", "name male3\ngender  Male 25\n");
        write("robot", "name Robot\n");
        // Built after the files are written, so it makes no difference whether it reads them now
        // or on the first question.
        const EspeakVoiceData genders(dir.path());
        // The part after the plus sign names the variant, either by the name line inside the file
        // or by the file's own name, as "f1" shows next. Case is ignored in both the variant and
        // the gender word.
        QCOMPARE(genders.GenderOf("English (America)+female1"), 1);
        QCOMPARE(genders.GenderOf("English (Great Britain)+f1"), 1);
        QCOMPARE(genders.GenderOf("English+alicia"), 1);
        QCOMPARE(genders.GenderOf("German+male3"), 2);
        QCOMPARE(genders.GenderOf("German+Robot"), 0);
        // Without a variant there is no gender to report, and a variant with no file gives 0 as
        // well.
        QCOMPARE(genders.GenderOf("English (America)"), 0);
        QCOMPARE(genders.GenderOf("French+unknown"), 0);
    }

    void espeakLanguageFiles() {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("lang/gmw"));
        auto write = [&](const QString &file, const QByteArray &text) {
            QFile f(dir.filePath("lang/" + file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        // The voice is looked up by the name line and not by the path; files directly in lang and
        // in a folder below it are both found.
        write("gmw/en-US", "name English (America)\nlanguage en-us 2\nlanguage en 3\n\n"
                           "maintainer Someone\n");
        write("gmw/en-US-nyc", "name English (America, New York City)\nlanguage en-us-nyc\n");
        write("eo", "name Esperanto\nlanguage  eo\n");
        write("broken", "language xx 1\n"); // no name: not a voice
        const EspeakVoiceData data(dir.path());
        // Joins the tags in the order LanguagesOf() gives them, so the comparisons below check
        // order and priority together.
        auto tags = [&](const QString &voice) {
            QStringList out;
            for (const VoiceLanguage &l : data.LanguagesOf(voice))
                out << QStringLiteral("%1 %2").arg(l.tag).arg(l.priority);
            return out.join(", ");
        };
        QCOMPARE(tags("English (America)"), "en-us 2, en 3");
        QCOMPARE(tags("English (America)+Alicia"), "en-us 2, en 3");
        // The variant after the plus sign is cut off before the lookup, and case does not matter.
        QCOMPARE(tags("english (america, new york city)+Max"), "en-us-nyc 5");
        QCOMPARE(tags("Esperanto"), "eo 5");
        QCOMPARE(tags("Klingon"), "");
    }
};

QTEST_GUILESS_MAIN(TestVoiceMatch)
#include "test_voice_match.moc"
