/*
 * Checks the choice of a voice from a text description, and the reading of voice genders from
 * eSpeak's variant files. A description is a row of attribute pairs; the match weighs it against a
 * list of voices and gives a position counted from one, with 0 kept for an empty list. The variant
 * files give genders in the numbers the descriptions use: 1 female, 2 male, 0 not known.
 */
#include "EspeakVoiceGenders.h"
#include "VoiceMatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kudora;

class TestVoiceMatch : public QObject {
    Q_OBJECT
private slots:
    void parsesAttributePairs() {
        // Keys are found in lower case and blanks around both sides go. The empty piece, "broken"
        // without an equals sign and "=x" without a key add nothing, so two pairs remain.
        const auto a = ParseVoiceDescription(" Mfg = Microsoft ;Gender=1;;broken;=x");
        QCOMPARE(a.value("mfg"), QStringLiteral("Microsoft"));
        QCOMPARE(a.value("gender"), QStringLiteral("1"));
        QCOMPARE(a.size(), 2);
    }

    void bestMatch_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("expected");
        QTest::newRow("first female") << "Mfg=Microsoft;Gender=1"
                                      << "speechd" << 3;
        QTest::newRow("first male") << "Gender=2"
                                    << "speechd" << 2;
        QTest::newRow("neutral asks for nothing") << "Gender=0"
                                                  << "speechd" << 1;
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
        // Two female voices show that the first one wins: Gender=1 gives position 3, not 4.
        const QVector<VoiceInfo> voices{
            {"unknown", 0}, {"male", 2}, {"female", 1}, {"female 2", 1}};
        QCOMPARE(BestVoiceMatch(voices, engine, description), expected);
    }

    // A gender nobody has still gives a voice, position 1, not the 0 of an empty list.
    void noFemaleVoiceGivesTheFirst() {
        QCOMPARE(BestVoiceMatch({{"a", 2}, {"b", 0}}, "x", "Gender=1"), 1);
    }

    void noVoicesGiveZero() { QCOMPARE(BestVoiceMatch({}, "speechd", "Gender=1"), 0); }

    void espeakVariantFiles() {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("voices/!v"));
        auto write = [&](const QString &file, const QByteArray &text) {
            QFile f(dir.filePath("voices/!v/" + file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write("f1", "language variant\nname female1\ngender female 70\n");
        write("Alicia", "language variant\nname Alicia\ngender female\n");
        // Two blanks and a capital must still read as male.
        write("m3", "name male3\ngender  Male 25\n");
        write("robot", "name Robot\n");
        const EspeakVoiceGenders genders(dir.path());
        // The part after the plus finds a variant by its inner name (female1) or its file name
        // (f1), in either case.
        QCOMPARE(genders.GenderOf("English (America)+female1"), 1);
        QCOMPARE(genders.GenderOf("English (Great Britain)+f1"), 1);
        QCOMPARE(genders.GenderOf("English+alicia"), 1);
        QCOMPARE(genders.GenderOf("German+male3"), 2);
        QCOMPARE(genders.GenderOf("German+Robot"), 0);
        QCOMPARE(genders.GenderOf("English (America)"), 0);
        QCOMPARE(genders.GenderOf("French+unknown"), 0);
    }
};

QTEST_GUILESS_MAIN(TestVoiceMatch)
#include "test_voice_match.moc"
