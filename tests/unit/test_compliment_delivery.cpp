// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every source of a compliment down the one road: what is picked, remembered, spoken and
// announced, and whether it goes to the window or to a notification. The window and the
// notification service are stand-ins; the core, its database and its voice are real.
#include "compliments/ComplimentPicker.h"
#include "kudorix/logic/ComplimentDelivery.h"
#include "kudorix/logic/DeliveryWindow.h"
#include "kudorix/logic/KudorixCore.h"
#include "kudorix/logic/KudorixOptions.h"
#include "platform/ComplimentNotifier.h"
#include "speech/Speech.h"
#include "support/FixtureDatabase.h"
#include "support/ScriptedRandom.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextToSpeech>
#include <memory>

using namespace kudora;

// The test table stores its values through Qt's meta-type system, which has to know this type
// before a column can hold it and QFETCH can read it back.
Q_DECLARE_METATYPE(kudora::ComplimentSource)

namespace {

// Records what the delivery asks of the window, in order.
class RecordingWindow : public DeliveryWindow {
public:
    // The answer to TypeRestriction. A test sets it before delivering; the default matches both
    // compliments in the fixture database.
    QString type = QStringLiteral("Kindness");
    bool dialogOpen = false;
    QStringList events;
    QString shown;

    QString TypeRestriction() override { return type; }
    void PickStarted() override { events << "busy"; }
    // The text is kept before the event is written, and also when nothing was found, so that
    // Announce and ShownText refer to the latest pick.
    void PickEnded(const PickResult &pick) override {
        shown = pick.text;
        events << (pick.found ? "shown" : "no hits");
    }
    void Announce(const QString &text) override {
        // A plain "announce" means the text was the one shown. Another text is written out after
        // the word, so the comparison with the expected list fails and prints it.
        events << (text == shown ? "announce" : "announce " + text);
    }
    QString ShownText() const override { return shown; }
    // The return value tells the delivery whether a dialog took the request. With no dialog open
    // nothing is recorded, so a list with just "restore" also proves that no dialog was brought
    // forward.
    bool BringOpenRestrictionDialogForward(const QByteArray &startupId) override {
        if (dialogOpen)
            events << withId("dialog forward", startupId);
        return dialogOpen;
    }
    void Restore(const QByteArray &startupId) override { events << withId("restore", startupId); }
    void BringTimedComplimentForward() override { events << "timed forward"; }
    void ShowAsItIs() override { events << "as it is"; }

private:
    // Adds the launch id after a space when there is one: "restore" with launch-7 becomes "restore
    // launch-7". Rows without an id can then expect the bare word.
    static QString withId(const QString &event, const QByteArray &startupId) {
        return startupId.isEmpty() ? event : event + ' ' + QString::fromLatin1(startupId);
    }
};

// Keeps the texts in the order they arrive and gives no answer of its own. The tests call
// NotificationOpened and NotificationFailed themselves, so they decide when an answer comes.
class RecordingNotifier : public ComplimentNotifier {
public:
    void Show(const QString &compliment) override { shown << compliment; }
    QStringList shown;
};

// One program's road: a real core over a small database, with the stand-ins above.
struct Road {
    // Members are destroyed in reverse order, so the delivery goes before the core it was built
    // on, and the core before this source of random numbers.
    test::ScriptedRandom random{{test::drawFor(1, 2)}};
    std::unique_ptr<KudorixCore> core;
    std::unique_ptr<ComplimentDelivery> delivery;
    RecordingWindow window;
    RecordingNotifier notifier;

    explicit Road(const QString &databasePath) {
        KudorixOptions options;
        options.databasePath = databasePath;
        options.programDir = "/opt/kudora-test";
        // A real engine, which the first text to speak starts (later, from the event loop):
        // what waits to be said shows that something was.
        options.speechEngine = "speechd";
        core = std::make_unique<KudorixCore>(options, random);
        // Turned on so that speech can be checked after a delivery; the test for a silent voice
        // turns it off again on its own Road.
        core->settings().UseVoice = true;
        delivery = std::make_unique<ComplimentDelivery>(*core);
        delivery->SetWindow(&window);
        // The written return type matters: without it the lambda would return a copy, and the
        // texts shown would be recorded where no test looks. It captures this, so a Road has to
        // stay where it was built.
        delivery->SetNotifier([this]() -> ComplimentNotifier & { return notifier; });
    }
    // Meant to be read right after a delivery, before the event loop runs, while a text handed to
    // the voice is still waiting.
    bool spoken() const { return !core->speech().isIdle(); }
};

} // namespace

class TestComplimentDelivery : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    QString m_database;

private slots:
    // Runs once before the other tests. A failure here makes Qt Test skip them all, so a missing
    // speech plug-in shows as one clear message and not as many failed checks. The database is
    // written once and its path shared by the tests.
    void initTestCase() {
        if (!QTextToSpeech::availableEngines().contains("speechd"))
            QFAIL("needs Qt's speechd plug-in (tools/install-deps.sh installs it)");
        m_database = m_env.filePath("two.va");
        // Both compliments carry type 3 and suit anyone. Type 5 has none, which is how the rows
        // with "none found" get an empty pick without needing a second database.
        test::FixtureDatabase(m_database)
            .createSchema()
            .addType("No Restriction", 0)
            .addType("Kindness", 3)
            .addType("Nobody's", 5)
            .add("You shine.", "M,F,B", "3")
            .add("Kind words suit you.", "M,F,B", "3");
    }
    // Qt Test calls this before each test function and each data row, so a setting changed by one
    // case does not reach the next.
    void init() { m_env.clearSettings(); }

    // Each row gives a source and the state it meets, then the exact events the window must
    // receive, in order, whether a notification goes out, and what Deliver returns. A false result
    // can mean that nothing was found or that nothing was picked at all; the events tell the two
    // apart.
    void eachSourceTakesTheOneRoad_data() {
        QTest::addColumn<ComplimentSource>("source");
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<bool>("asNotification"); // timed compliments as notifications
        QTest::addColumn<bool>("dialogOpen");     // the restriction dialog
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<bool>("notified");
        QTest::addColumn<bool>("found");

        using S = ComplimentSource;
        const QByteArray none;
        const QString kind = "Kindness";
        const QString nobody = "Nobody's";
        // A pick that finds something has three steps, and one that finds nothing ends after the
        // second with no announcement. Rows that also move the window append to these lists, so
        // the pick has to be finished first.
        const QStringList told{"busy", "shown", "announce"};
        const QStringList noHits{"busy", "no hits"};
        QTest::newRow("Tell Me Now")
            << S::TellMeNow << none << false << false << kind << told << false << true;
        QTest::newRow("Tell Me Now, none found")
            << S::TellMeNow << none << false << false << nobody << noHits << false << false;
        QTest::newRow("activation")
            << S::Activation << none << false << false << kind << told << false << true;
        // Nothing is picked here, hence the false at the end: the click restores the window and
        // leaves the compliment to the activation that follows. Picking here too would use up two
        // compliments for one click.
        QTest::newRow("icon's click: the window, whose activation picks")
            << S::IconClick << none << false << false << kind << QStringList{"restore"} << false
            << false;
        QTest::newRow("icon's click, dialog open")
            << S::IconClick << none << false << true << kind << QStringList{"dialog forward"}
            << false << false;
        QTest::newRow("icon's double click") << S::IconDoubleClick << none << false << false << kind
                                             << told + QStringList{"restore"} << false << true;
        // With the dialog open the double click does not even start a pick, unlike the row before,
        // which picks and then restores.
        QTest::newRow("icon's double click, dialog open: nothing picked")
            << S::IconDoubleClick << none << false << true << kind << QStringList{"dialog forward"}
            << false << false;
        QTest::newRow("icon's Show Compliment")
            << S::ShowCompliment << none << false << false << kind << told + QStringList{"restore"}
            << false << true;
        QTest::newRow("timer, in the window")
            << S::Timer << none << false << false << kind << told + QStringList{"timed forward"}
            << false << true;
        // The window comes forward although there is no compliment to show.
        QTest::newRow("timer, in the window, none found")
            << S::Timer << none << false << false << nobody << noHits + QStringList{"timed forward"}
            << false << false;
        // The window still receives the pick and announces it, but is not brought forward; the
        // notifier gets the text in its place.
        QTest::newRow("timer, as a notification")
            << S::Timer << none << true << false << kind << told << true << true;
        QTest::newRow("timer, as a notification, none found")
            << S::Timer << none << true << false << nobody << noHits << false << false;
        // The notification setting is off in this row, yet the answer goes out as a notification,
        // because the request came from one.
        QTest::newRow("notification's Another one")
            << S::AnotherOne << none << false << false << kind << told << true << true;
        QTest::newRow("second start, with its launch id")
            << S::SecondStart << QByteArray("launch-7") << false << false << kind
            << QStringList{"restore launch-7"} << false << false;
        QTest::newRow("second start, dialog open")
            << S::SecondStart << QByteArray("launch-7") << false << true << kind
            << QStringList{"dialog forward launch-7"} << false << false;
    }
    void eachSourceTakesTheOneRoad() {
        QFETCH(ComplimentSource, source);
        QFETCH(QByteArray, startupId);
        QFETCH(bool, asNotification);
        QFETCH(bool, dialogOpen);
        QFETCH(QString, type);
        QFETCH(QStringList, window);
        QFETCH(bool, notified);
        QFETCH(bool, found);

        // Built anew for each row, so memory, speech and recorded events start empty. The setting,
        // type and dialog state are changed before Deliver, which acts on them.
        Road road(m_database);
        road.core->settings().TimedAsNotification = asNotification;
        road.window.type = type;
        road.window.dialogOpen = dialogOpen;
        // The spy has to be connected before the delivery, or the signal would be missed.
        QSignalSpy shown(road.delivery.get(), &ComplimentDelivery::complimentShown);

        QCOMPARE(road.delivery->Deliver(source, startupId), found);
        QCOMPARE(road.window.events, window);
        // The expected text is read from the window and not written in the table, so the checks
        // below prove that every receiver got the same compliment, whichever of the two was drawn.
        const QString text = road.window.shown;
        QCOMPARE(road.notifier.shown, notified ? QStringList{text} : QStringList());
        // Remembered, said to the program and spoken only when found.
        QCOMPARE(road.core->memory().At(1), found ? text : QString());
        QCOMPARE(shown.count(), found ? 1 : 0);
        if (found)
            QCOMPARE(shown.at(0).at(0).toString(), text);
        QCOMPARE(road.spoken(), found);
    }

    void theVoiceOffSpeaksNothing() {
        Road road(m_database);
        road.core->settings().UseVoice = false;
        // The delivery still succeeds; the setting silences the voice and nothing else about the
        // result.
        QVERIFY(road.delivery->Deliver(ComplimentSource::TellMeNow));
        QVERIFY(!road.spoken());
    }

    void withoutADatabaseNothingIsAskedOfTheWindow() {
        Road road(m_env.filePath("missing.va"));
        for (ComplimentSource source : {ComplimentSource::TellMeNow, ComplimentSource::Timer})
            QVERIFY(!road.delivery->Deliver(source));
        // One list covers both deliveries. Tell Me Now leaves no trace, and the timer just brings
        // the window forward. There is no "busy", so no pick was started, unlike a pick that finds
        // no hits.
        QCOMPARE(road.window.events, QStringList{"timed forward"});
        QVERIFY(!road.spoken());
    }

    void theNotificationsAnswers() {
        Road road(m_database);
        road.core->settings().TimedAsNotification = true;
        QVERIFY(road.delivery->Deliver(ComplimentSource::Timer));
        // The delivery has already recorded its own events; clearing them leaves just what the
        // answer causes.
        road.window.events.clear();
        road.delivery->NotificationOpened();
        QCOMPARE(road.window.events, QStringList{"as it is"});

        // No service took it: the window shows what was picked, each time.
        road.window.events.clear();
        road.delivery->NotificationFailed("org.freedesktop.DBus.Error.ServiceUnknown");
        road.delivery->NotificationFailed("org.freedesktop.DBus.Error.ServiceUnknown");
        QCOMPARE(road.window.events, QStringList({"restore", "restore"}));

        // One the window shows already asks for nothing more when no service takes it.
        road.window.events.clear();
        // The text is the same as in the failures above. The call to Notify in between is what
        // changes the outcome from "restore" to no event.
        road.delivery->Notify(road.window.shown, true);
        road.delivery->NotificationFailed("org.freedesktop.DBus.Error.ServiceUnknown");
        QVERIFY(road.window.events.isEmpty());
    }

    void afterTheEndNotificationsAndTheirAnswersAreLeftAlone() {
        Road road(m_database);
        // Makes the timer end in a notification as Another one does, so both sources below would
        // reach the notifier if Stop had not been called.
        road.core->settings().TimedAsNotification = true;
        road.delivery->Stop();
        QVERIFY(!road.delivery->Deliver(ComplimentSource::AnotherOne));
        QVERIFY(!road.delivery->Deliver(ComplimentSource::Timer));
        road.delivery->NotificationOpened();
        road.delivery->NotificationFailed("org.freedesktop.DBus.Error.NoReply");
        // An empty list covers the deliveries and the late answers together: no pick began and the
        // window was neither restored nor shown. The memory check below confirms that no
        // compliment was used up.
        QVERIFY(road.window.events.isEmpty());
        QVERIFY(road.notifier.shown.isEmpty());
        QCOMPARE(road.core->memory().At(1), QString());
    }
};

QTEST_GUILESS_MAIN(TestComplimentDelivery)
#include "test_compliment_delivery.moc"
