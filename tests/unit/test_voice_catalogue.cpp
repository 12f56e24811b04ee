// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of voices as the engine reported it, with no speech service.
#include "speech/VoiceCatalogue.h"

#include <QTest>

using namespace kudora;

namespace {

// Checks how a VoiceCatalogue numbers voices, finds a stored one and keeps the active one, using a
// fixed list in place of an engine's answer. Voice numbers count from one and 0 means no voice,
// while stored positions count from zero. The expected numbers in the data tables follow the order
// of this list, so inserting or moving an entry means changing them too.
const QVector<VoiceInfo> kVoices{
    {"English (America)", 0, 2},        {"English (America)+Adam", 2, 2},
    {"English (America)+Alicia", 1, 2}, {"English (Great Britain)", 0, 102},
    {"English (Caribbean)", 0, 110},    {"English (Caribbean)+Alicia", 1, 110}};

// Builds a new catalogue on each call, so a voice chosen in one data row cannot carry over to the
// next.
VoiceCatalogue catalogue(const QString &voiceInForce = QString()) {
    return VoiceCatalogue(kVoices, "en_US", "speechd", voiceInForce);
}

} // namespace

class TestVoiceCatalogue : public QObject {
    Q_OBJECT
private slots:
    void namesAreNumberedFromOne_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("negative") << -1 << QString();
        QTest::newRow("first") << 1 << "English (America)";
        QTest::newRow("last") << 6 << "English (Caribbean)+Alicia";
        QTest::newRow("past the end") << 7 << QString();
    }
    void namesAreNumberedFromOne() {
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(catalogue().Name(number), name);
    }

    void storedVoice_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");
        // Position 1 alone would give voice 2, but the name stands fourth in the list, so 4 is
        // expected.
        QTest::newRow("the list changed: the name wins") << 1 << "English (Great Britain)" << 4;
        QTest::newRow("both agree") << 3 << "English (Great Britain)" << 4;
        QTest::newRow("stored before names were kept") << 2 << QString() << 3;
        QTest::newRow("voice gone: the position") << 2 << "No Such Voice" << 3;
        // Position 9 would be voice 10 of six. The result is 0, not the last voice.
        QTest::newRow("voice gone, list shorter") << 9 << "No Such Voice" << 0;
        QTest::newRow("first position") << 0 << QString() << 1;
        QTest::newRow("last position") << 5 << QString() << 6;
        QTest::newRow("just past the end") << 6 << QString() << 0;
        QTest::newRow("nothing stored") << -1 << QString() << 0;
        QTest::newRow("no position, a name") << -1 << "English (America)+Adam" << 2;
    }
    void storedVoice() {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(int, expected);
        // The table holds plain int, so positions in the rows must fit in qint16 to arrive
        // unchanged.
        QCOMPARE(catalogue().StoredVoice(qint16(position), name), expected);
    }

    void theEnginesVoiceIsInForce_data() {
        QTest::addColumn<QString>("voiceInForce");
        QTest::addColumn<int>("active");
        QTest::newRow("in the list") << "English (Great Britain)" << 4;
        // A voice the engine uses but did not list has no number, so none is active.
        QTest::newRow("not in the list") << "German" << 0;
        QTest::newRow("none") << QString() << 0;
    }
    void theEnginesVoiceIsInForce() {
        QFETCH(QString, voiceInForce);
        QFETCH(int, active);
        QCOMPARE(catalogue(voiceInForce).Active(), active);
    }

    void choosingTheVoiceInForce_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("active");
        QTest::newRow("first") << 1 << 1;
        QTest::newRow("last") << 6 << 6;
        QTest::newRow("none: kept") << 0 << 2;
        QTest::newRow("negative: kept") << -1 << 2;
        QTest::newRow("beyond the list: kept") << 7 << 2;
    }
    void choosingTheVoiceInForce() {
        QFETCH(int, number);
        QFETCH(int, active);
        // Starting from voice 2 makes a refused number visible: clamping 7 to the list would give
        // 6, and resetting would give 0.
        VoiceCatalogue voices = catalogue("English (America)+Adam");
        voices.SetActive(number);
        QCOMPARE(voices.Active(), active);
    }

    void noVoicesAtAll() {
        VoiceCatalogue voices;
        QCOMPARE(voices.Count(), 0);
        QCOMPARE(voices.Name(1), QString());
        // Position 0 gives voice 1 in a filled list. Here neither the name nor the position can
        // match, so the result is 0.
        QCOMPARE(voices.StoredVoice(0, "English (America)"), 0);
        QCOMPARE(voices.Find("Mfg=Microsoft;Gender=1"), 0);
        // Number 1 is already beyond the end of an empty list, so the choice is ignored.
        voices.SetActive(1);
        QCOMPARE(voices.Active(), 0);
    }
};

QTEST_MAIN(TestVoiceCatalogue)
#include "test_voice_catalogue.moc"
