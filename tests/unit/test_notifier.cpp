// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop notification of a compliment, against a notification service on the session bus.
#include "platform/dbus/FreedesktopNotifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace kudora;

namespace {

// The fake service of tests/fakes, and what it said on stdout.
class Service {
public:
    explicit Service(const QStringList &arguments) {
        m_process.start(FAKE_NOTIFICATIONS, arguments);
        m_ready = m_process.waitForReadyRead(10000) && m_process.readLine() == "ready\n";
    }
    ~Service() {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool ready() const { return m_ready; }
    // What it said so far, all of it.
    QByteArray said() {
        m_said += m_process.readAll();
        return m_said;
    }
    bool hasSaid(const QByteArray &line) { return said().contains(line); }
    // Tells it to act; returns once it has.
    bool tell(const QByteArray &line) {
        const qsizetype before = said().count("emitted\n");
        m_process.write(line + '\n');
        return QTest::qWaitFor([&] { return said().count("emitted\n") > before; }, 10000);
    }
    // How many notifications it was asked to show.
    qsizetype shown() { return said().count("shown "); }

private:
    QProcess m_process;
    QByteArray m_said;
    bool m_ready = false;
};

// The real notification server tests/e2e/notification_servers.sh runs beside the test, as its
// user would use it.
class RealServer {
public:
    explicit RealServer(QString name) : m_name(std::move(name)) {}

    // The bodies it shows now.
    QStringList shown() const {
        QStringList bodies;
        if (m_name == "mako") {
            const QJsonArray list =
                QJsonDocument::fromJson(run("makoctl", {"list"})).object()["data"].toArray();
            for (const QJsonValue &n : list.at(0).toArray())
                bodies << n.toObject()["body"].toObject()["data"].toString();
        } else if (m_name == "dunst") {
            // dunst lists only what it closed, xfce4-notifyd nothing: the count stands for the
            // bodies.
            for (int n = run("dunstctl", {"count", "displayed"}).trimmed().toInt(); n > 0; --n)
                bodies << "?";
        } else {
            for (qsizetype n = popups().size(); n > 0; --n)
                bodies << "?";
        }
        return bodies;
    }
    // What the test expects shown() to give for `body` alone.
    QStringList only(const QString &body) const {
        return {m_name == "mako" ? body : QStringLiteral("?")};
    }
    // Chooses the action `key` of notification `id`.
    void choose(uint id, const QString &key) const {
        if (m_name == "mako")
            run("makoctl", {"invoke", "-n", QString::number(id), key});
        // dunst's context menu program picks "Another one"; its action is the click.
        else if (m_name == "dunst")
            run("dunstctl", {key == "another" ? "context" : "action"});
        // xfce4-notifyd shows every action as a button at the bottom: "Open Kudora" on the
        // left, "Another one" on the right.
        else if (const QList<QRect> shown = popups(); shown.size() == 1)
            run("xdotool",
                {"mousemove",
                 QString::number(key == "another" ? shown[0].right() - 60 : shown[0].left() + 60),
                 QString::number(shown[0].bottom() - 30), "click", "1"});
    }

private:
    // The popups of xfce4-notifyd on the screen (it keeps a small window of its own beside them).
    static QList<QRect> popups() {
        QList<QRect> found;
        for (const QByteArray &id :
             run("xdotool", {"search", "--onlyvisible", "--class", "xfce4-notifyd"}).split('\n')) {
            QMap<QByteArray, int> g;
            for (const QByteArray &line :
                 run("xdotool", {"getwindowgeometry", "--shell", id}).split('\n'))
                g[line.left(line.indexOf("="))] = line.mid(line.indexOf("=") + 1).toInt();
            if (!id.isEmpty() && g["WIDTH"] > 50)
                found << QRect(g["X"], g["Y"], g["WIDTH"], g["HEIGHT"]);
        }
        return found;
    }
    static QByteArray run(const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(10000);
        return process.readAllStandardOutput();
    }

    QString m_name;
};

} // namespace

class TestNotifier : public QObject {
    Q_OBJECT

private slots:
    // A service that answers late (busy, swapped out) has shown the compliment after the
    // program gave up and showed it in its window: the notification is taken back, so the
    // compliment does not come twice.
    void aServiceAnswersInTimeOrItsNotificationIsTakenBack_data() {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("inTime");
        QTest::newRow("at once") << 0 << true;
        QTest::newRow("after the 5 s limit") << 6500 << false;
    }
    void aServiceAnswersInTimeOrItsNotificationIsTakenBack() {
        QFETCH(int, delayMs);
        QFETCH(bool, inTime);
        Service service({"--delay", QString::number(delayMs)});
        QVERIFY(service.ready());
        FreedesktopNotifier notifier("kudorix");
        QSignalSpy failed(&notifier, &ComplimentNotifier::failed);
        notifier.Show("You light up a room.");
        if (inTime) {
            QTRY_VERIFY(notifier.shownId() != 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 6000);
            QCOMPARE(notifier.shownId(), 0u);
            QTRY_VERIFY_WITH_TIMEOUT(service.hasSaid("closed 1\n"), 5000);
        }
        QTest::qWait(200);
        QCOMPARE(failed.count(), inTime ? 0 : 1);
        QCOMPARE(service.hasSaid("closed"), !inTime);
    }

    // What the service sends about notification 1, the one shown, and what the program takes
    // from it: one action at most, on the notification shown, whatever else comes. A chosen
    // notification is closed and the next compliment is a new notification (Plasma never shows
    // a replacement of the one it is closing); one not chosen is replaced.
    void oneActionPerNotificationShown_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("openKey");
        QTest::addColumn<QByteArrayList>("sent");
        QTest::addColumn<int>("anotherOnes");
        QTest::addColumn<int>("opens");
        QTest::newRow("Another one") << "dunst"
                                     << "default" << QByteArrayList{"invoke 1 another"} << 1 << 0;
        QTest::newRow("a flood of Another one")
            << "fake"
            << "default" << QByteArrayList{"invoke 1 another 2000"} << 1 << 0;
        QTest::newRow("Another one, then closed, as Plasma does")
            << "Plasma"
            << "default" << QByteArrayList{"invoke 1 another", "close 1"} << 1 << 0;
        QTest::newRow("a click, then Another one")
            << "fake"
            << "default" << QByteArrayList{"invoke 1 default", "invoke 1 another"} << 0 << 1;
        QTest::newRow("ids never shown")
            << "fake"
            << "default" << QByteArrayList{"invoke 7 another 50", "invoke 0 default"} << 0 << 0;
        QTest::newRow("keys never offered")
            << "fake"
            << "default" << QByteArrayList{"invoke 1 open", "invoke 1 x"} << 0 << 0;
        QTest::newRow("closed, then acted on")
            << "fake"
            << "default" << QByteArrayList{"close 1", "invoke 1 another"} << 0 << 0;
        // Budgie hides every button of a notification with a default action.
        QTest::newRow("Budgie: the window's own button")
            << "Budgie Notification Server"
            << "open" << QByteArrayList{"invoke 1 open"} << 0 << 1;
        QTest::newRow("Budgie: Another one")
            << "Budgie Notification Server"
            << "open" << QByteArrayList{"invoke 1 another 20"} << 1 << 0;
    }
    void oneActionPerNotificationShown() {
        QFETCH(QString, server);
        QFETCH(QString, openKey);
        QFETCH(QByteArrayList, sent);
        QFETCH(int, anotherOnes);
        QFETCH(int, opens);
        Service service({"--name", server});
        QVERIFY(service.ready());
        FreedesktopNotifier notifier("kudorix");
        QSignalSpy another(&notifier, &ComplimentNotifier::anotherOne);
        QSignalSpy opened(&notifier, &ComplimentNotifier::opened);
        notifier.Show("first");
        QTRY_COMPARE(notifier.shownId(), 1u);
        const QByteArray actions = "actions=" + openKey.toUtf8() + ",another first\n";
        QVERIFY2(service.hasSaid("shown 1 replaces=0 " + actions), service.said());

        for (const QByteArray &line : sent)
            QVERIFY(service.tell(line));
        QTRY_COMPARE(another.count() + opened.count(), anotherOnes + opens);
        const bool acted = anotherOnes + opens > 0;
        const bool gone = acted || sent.contains("close 1");

        // Whatever notification 1 still had in the queue has been seen once the service's
        // click on the next one arrives.
        notifier.Show("second");
        const QByteArray next = gone ? "shown 2 replaces=0 " : "shown 1 replaces=1 ";
        QTRY_VERIFY2(service.hasSaid(next + "actions=" + openKey.toUtf8() + ",another second\n"),
                     service.said());
        // Closed by the program before the next was asked for.
        QCOMPARE(service.hasSaid("closed 1\n"), acted);
        QTRY_VERIFY(notifier.shownId() != 0);
        QVERIFY(service.tell("invoke " + QByteArray::number(notifier.shownId()) + ' ' +
                             openKey.toUtf8()));
        QTRY_COMPARE(opened.count(), opens + 1);
        QCOMPARE(another.count(), anotherOnes);
    }

    // A service that chooses Another one on every notification as soon as it is shown: the
    // compliments come no faster than someone could choose, and the program stays idle between.
    void aServiceChoosingByItselfGetsAHumanPace() {
        Service service({"--flood", "2000", "another"});
        QVERIFY(service.ready());
        FreedesktopNotifier notifier("kudorix");
        connect(&notifier, &ComplimentNotifier::anotherOne, &notifier,
                [&notifier] { notifier.Show("again"); });
        QElapsedTimer clock;
        clock.start();
        notifier.Show("first");
        QTRY_VERIFY_WITH_TIMEOUT(service.shown() >= 4, 10000);
        const qsizetype shown = service.shown();
        QVERIFY2(clock.elapsed() >= (shown - 1) * FreedesktopNotifier::kActionSpacingMs,
                 qPrintable(
                     QStringLiteral("%1 notifications in %2 ms").arg(shown).arg(clock.elapsed())));
    }

    // On a real server, as its user chooses: Another one brings a new notification in place of
    // the chosen one, and a click on that opens the window.
    void aRealServerTakesAnotherOneAndTheClick() {
        const QString name = qEnvironmentVariable("KUDORA_NOTIFICATION_SERVER");
        if (name.isEmpty())
            QSKIP("runs beside a real server in tests/e2e/notification_servers.sh");
        const RealServer server(name);
        FreedesktopNotifier notifier("kudorix");
        QSignalSpy another(&notifier, &ComplimentNotifier::anotherOne);
        QSignalSpy opened(&notifier, &ComplimentNotifier::opened);
        notifier.Show("You light up a room.");
        QTRY_VERIFY_WITH_TIMEOUT(notifier.shownId() != 0, 10000);
        const uint first = notifier.shownId();
        QTRY_COMPARE_WITH_TIMEOUT(server.shown(), server.only("You light up a room."), 10000);

        server.choose(first, "another");
        QTRY_COMPARE_WITH_TIMEOUT(another.count(), 1, 10000);
        notifier.Show("Your smile is contagious.");
        QTRY_VERIFY_WITH_TIMEOUT(notifier.shownId() != 0, 10000);
        QVERIFY(notifier.shownId() != first);
        QTRY_COMPARE_WITH_TIMEOUT(server.shown(), server.only("Your smile is contagious."), 10000);

        server.choose(notifier.shownId(), "default");
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 10000);
        QCOMPARE(another.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestNotifier)
#include "test_notifier.moc"
