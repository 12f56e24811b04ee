// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kudorix --show, --pause and the other commands, run as the real command line against a
// program on the test's private session bus.
#include "kudorix/logic/KudorixBus.h"
#include "kudorix/logic/TimerPause.h"
#include "kudorix/ui/RemoteCommands.h"
#include "platform/TrayHost.h"
#include "store/SettingsStore.h"
#include "support/ProgramUnderTest.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace kudora;

namespace {

// What a row starts from, and what it must see.
enum class Effect { WindowBack, NewCompliment, TimerOn, TimerOff, Paused, Resumed, Status, Saved };

// The bus's signals as a test sees them, from a connection of its own.
class BusListener : public QObject {
    Q_OBJECT
public:
    // The texts of the ComplimentShown signals, in the order they arrived.
    QStringList shown;
    // One map of property names and new values for each PropertiesChanged signal, the latest last.
    QList<QVariantMap> changed;
public slots:
    // D-Bus connects to these slots by their signature as text, so a changed parameter list must
    // be changed in the SLOT() strings too.
    void complimentShown(const QString &text) { shown << text; }
    // The interface name and the list of invalidated properties are ignored.
    void propertiesChanged(const QString &, const QVariantMap &properties, const QStringList &) {
        changed << properties;
    }
};

} // namespace

// The program lives in the test's own process and publishes itself through RemoteCommands, while
// kudorix runs as a child process that talks to it over the bus. Anything that waits for an answer
// must therefore keep this process's event loop running, or the program can't reply. The bus name
// is shared by all the tests, so each needs it to be free again when the one before it ends.
class TestBusCommands : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Reads back what a program has stored. Declared after m_env, so it is made once the test
    // environment exists.
    SettingsStore m_store;
    FixedTrayHost m_host{true};

    // The code stays at -1 if the process could not be started, which none of the rows expects.
    struct Run {
        int code = -1;
        QString out, err;
    };
    // The real command line; the test's event loop runs meanwhile, so the program answers.
    Run kudorix(const QStringList &args) {
        QProcess process;
        // Starts from this process's environment, because the child finds the private session bus
        // through it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The rows look for English words in the output. LC_ALL would override LANG, and LANGUAGE
        // could pick a translation, so both go.
        env.insert("LANG", "C.UTF-8");
        env.remove("LANGUAGE");
        env.remove("LC_ALL");
        // With no display to connect to, a command that needed a window system of its own would
        // fail here.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        process.setProcessEnvironment(env);
        process.start(KUDORA_TEST_BIN_DIR "/kudorix", args);
        if (!process.waitForStarted(10000))
            return {};
        // QTRY_VERIFY leaves its function with a bare return, which does not compile in one that
        // returns a Run; hence the lambda. It runs the event loop while it waits, which
        // waitForFinished() would not do, and the program in this process could then not answer.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
        }();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // Asks the bus itself, so it tells of an owner in any process.
    static bool nameOwned() {
        return QDBusConnection::sessionBus()
            .interface()
            ->isServiceRegistered(QLatin1String(KudorixBus::kService))
            .value();
    }
    // Hands out the address of the one host all programs of this class use in turn; as a member it
    // outlives them.
    test::ProgramUnderTest makeProgram() {
        KudorixOptions options = test::ProgramUnderTest::Options();
        options.trayHost = &m_host;
        return test::ProgramUnderTest(options);
    }

private slots:
    // If this fails, Qt Test runs none of the tests that follow.
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus"); }
    void init() { m_env.clearSettings(); }

    // Without a running program the commands say so and fail; a mistake is a usage error
    // whether one runs or not.
    void withNoneRunning_data() {
        QTest::addColumn<QStringList>("args");
        // 1 means the command was understood but could not be carried out, 2 that the arguments
        // were wrong.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("status") << QStringList{"--status"} << 1 << "not running";
        QTest::newRow("pause") << QStringList{"--pause", "1h"} << 1 << "not running";
        QTest::newRow("resume") << QStringList{"--resume"} << 1 << "not running";
        QTest::newRow("timer") << QStringList{"--timer", "on"} << 1 << "not running";
        QTest::newRow("quit") << QStringList{"--quit"} << 1 << "not running";
        // Gets 2 and not 1 although no program runs, so the length is judged before the bus is
        // asked. The next two rows show the same for a wrong word and for two commands at once.
        QTest::newRow("pause too long") << QStringList{"--pause", "25h"} << 2 << "24 hours";
        QTest::newRow("timer without on or off")
            << QStringList{"--timer", "yes"} << 2 << "on or off";
        QTest::newRow("two commands") << QStringList{"--show", "--quit"} << 2 << "together";
    }
    void withNoneRunning() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, said);
        // The rows mean nothing if a program left over from another test still holds the name.
        QVERIFY(!nameOwned());
        const Run run = kudorix(args);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // Errors go to the error output alone, so a script reading the normal output gets nothing
        // from a failed command.
        QVERIFY(run.out.isEmpty());
    }

    void commandsReachTheRunningProgram_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("timerBefore");
        QTest::addColumn<bool>("pausedBefore");
        QTest::addColumn<int>("code");
        // An Effect is carried as a plain int and turned back into the enum at the switch.
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("pauseSeconds"); // for Effect::Paused; -1: until tomorrow
        QTest::newRow("show") << QStringList{"--show"} << false << false << 0
                              << int(Effect::WindowBack) << 0;
        QTest::newRow("tell now") << QStringList{"--tell-now"} << false << false << 0
                                  << int(Effect::NewCompliment) << 0;
        QTest::newRow("timer on") << QStringList{"--timer", "on"} << false << false << 0
                                  << int(Effect::TimerOn) << 0;
        // The capitals are meant: on and off are taken in either case.
        QTest::newRow("timer off")
            << QStringList{"--timer", "OFF"} << true << false << 0 << int(Effect::TimerOff) << 0;
        QTest::newRow("pause 30m")
            << QStringList{"--pause", "30m"} << true << false << 0 << int(Effect::Paused) << 1800;
        // Hours and minutes add up: 3600 + 1800 = 5400 seconds.
        QTest::newRow("pause 1h30m")
            << QStringList{"--pause", "1h30m"} << true << false << 0 << int(Effect::Paused) << 5400;
        // A number with no unit counts as seconds.
        QTest::newRow("pause in plain seconds")
            << QStringList{"--pause", "90"} << true << false << 0 << int(Effect::Paused) << 90;
        QTest::newRow("pause until tomorrow") << QStringList{"--pause", "tomorrow"} << true << false
                                              << 0 << int(Effect::Paused) << -1;
        // Refused with 1, as there is no running timer to pause. Effect::Resumed fits because the
        // check is that no pause exists; with a code other than 0 it also looks for the reason in
        // the error output.
        QTest::newRow("pause with the timer off")
            << QStringList{"--pause", "1h"} << false << false << 1 << int(Effect::Resumed) << 0;
        QTest::newRow("resume") << QStringList{"--resume"} << true << true << 0
                                << int(Effect::Resumed) << 0;
        QTest::newRow("pause 0 resumes")
            << QStringList{"--pause", "0"} << true << true << 0 << int(Effect::Resumed) << 0;
        QTest::newRow("status") << QStringList{"--status"} << true << true << 0
                                << int(Effect::Status) << 0;
        QTest::newRow("quit") << QStringList{"--quit"} << true << true << 0 << int(Effect::Saved)
                              << 0;
    }
    void commandsReachTheRunningProgram() {
        QFETCH(QStringList, args);
        QFETCH(bool, timerBefore);
        QFETCH(bool, pausedBefore);
        QFETCH(int, code);
        QFETCH(int, effect);
        QFETCH(int, pauseSeconds);

        test::ProgramUnderTest program = makeProgram();
        RemoteCommands remote(program.windows(), program.services());
        QVERIFY(remote.Publish());
        // Waits for the first compliment, so that the text kept in "before" is a real one and a
        // new compliment can be told from it.
        QTRY_VERIFY(!program->complimentBox()->toPlainText().isEmpty());
        // The timer is set before the pause, since a pause needs the timer to be on.
        program.timed().SetOn(timerBefore);
        if (pausedBefore)
            program.timed().PauseForAnHour();
        // Starting hidden lets the rows for --show and --tell-now see the window come back, and
        // the timer rows see that it stays away.
        program->Minimize();
        QTRY_VERIFY(program->isHidden());
        const QString before = program->complimentBox()->toPlainText();

        BusListener listener;
        // A connection of its own under another name, so the signals travel over the bus as they
        // would to a different program.
        QDBusConnection peer = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "peer");
        // Both subscriptions are in place before the command runs, as a signal sent earlier is not
        // repeated.
        QVERIFY(peer.connect(KudorixBus::kService, KudorixBus::kPath, KudorixBus::kInterface,
                             "ComplimentShown", &listener, SLOT(complimentShown(QString))));
        QVERIFY(peer.connect(KudorixBus::kService, KudorixBus::kPath,
                             "org.freedesktop.DBus.Properties", "PropertiesChanged", &listener,
                             SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        QSignalSpy ended(&program.windows(), &ProgramWindows::ended);
        // Taken from the program's own clock before the command starts, as the point from which
        // the expected end of a pause is counted.
        const QDateTime asked = program.services().now();

        const Run run = kudorix(args);
        QCOMPARE(run.code, code);
        // The error output must be empty on success and must hold something on failure.
        QCOMPARE(run.err.isEmpty(), code == 0);
        // A reference into the live state, so it shows the pause as the command has left it.
        const TimerPause &pause = program.timed().state().pause();
        switch (Effect(effect)) {
        case Effect::WindowBack:
            QTRY_VERIFY(program->isVisible());
            break;
        // The window must come back with another text, and the signal must carry that same text.
        // The signal comes by another connection and can arrive after the command has ended, so it
        // is waited for.
        case Effect::NewCompliment: {
            QTRY_VERIFY(program->isVisible());
            const QString now = program->complimentBox()->toPlainText();
            QVERIFY(now != before);
            QTRY_VERIFY(!listener.shown.isEmpty());
            QVERIFY(listener.shown.contains(now));
            break;
        }
        case Effect::TimerOn:
        case Effect::TimerOff: {
            const bool on = Effect(effect) == Effect::TimerOn;
            QCOMPARE(program.timed().on(), on);
            // The tray's check mark has to follow a change made over the bus, and not just the
            // timer's own state.
            QCOMPARE(program.tray()->timerAction()->isChecked(), on);
            QCOMPARE(program->isHidden(), true); // nothing but the timer changed
            QTRY_VERIFY(!listener.changed.isEmpty());
            QCOMPARE(listener.changed.last().value("TimerOn"), QVariant(on));
            break;
        }
        case Effect::Paused: {
            QVERIFY(pause.isPaused());
            const QDateTime expected =
                pauseSeconds < 0 ? TimerPause::UntilTomorrow(asked) : asked.addSecs(pauseSeconds);
            // Allows 30 seconds either way for starting the process. For --pause 30m asked at
            // 10:00:00, an end from 10:29:30 to 10:30:30 passes.
            QVERIFY2(qAbs(pause.until().secsTo(expected)) <= 30,
                     qPrintable(pause.until().toString(Qt::ISODate)));
            QTRY_VERIFY(!listener.changed.isEmpty());
            QVERIFY(!listener.changed.last().value("PausedUntil").toString().isEmpty());
            break;
        }
        case Effect::Resumed:
            QVERIFY(!pause.isPaused());
            if (code != 0)
                QVERIFY2(run.err.contains("timer is off"), qPrintable(run.err));
            break;
        case Effect::Status: {
            // The arg() with two texts fills both places in one go, so a percent sign with a digit
            // inside the compliment is not taken for a place to fill.
            const QString expected =
                QStringLiteral("Timer: on\nPause: until %1\nCompliment: %2\n")
                    .arg(QLocale().toString(pause.until().time(), QLocale::ShortFormat), before);
            // At the turn of a day the pause names its date as well.
            if (pause.until().date() == QDate::currentDate())
                QCOMPARE(run.out, expected);
            else
                QVERIFY2(run.out.endsWith("Compliment: " + before + "\n"), qPrintable(run.out));
            break;
        }
        // The program object is still alive here and can be asked for its pause, but it has
        // already given up the bus name. The row begins with the timer on and paused, and quitting
        // must store both as they were instead of ending them.
        case Effect::Saved:
            QCOMPARE(ended.size(), 1);
            QVERIFY(!nameOwned());
            QCOMPARE(m_store.ReadSetting("Kudorix", "Startup", "TimerOn", ""), "True");
            QCOMPARE(m_store.ReadSetting("Kudorix", "Startup", "PausedUntil", ""),
                     pause.StoredText());
            QCOMPARE(m_store.ReadSetting("Kudorix", "Startup", "RememberedComp1", ""), before);
            break;
        }
        // connectToBus() hands back an open connection of the same name, so this one is closed to
        // give the next row a fresh "peer".
        QDBusConnection::disconnectFromBus("peer");
    }

    // A caller's numbers are not trusted: a pause out of bounds is refused and changes nothing.
    void pauseOutOfBoundsIsRefused_data() {
        QTest::addColumn<int>("seconds");
        QTest::newRow("negative") << -1;
        // One second past the limit: 86401.
        QTest::newRow("longer than a day") << 24 * 60 * 60 + 1;
        // The largest int, where careless arithmetic on the length would overflow.
        QTest::newRow("far too long") << std::numeric_limits<int>::max();
    }
    void pauseOutOfBoundsIsRefused() {
        QFETCH(int, seconds);
        test::ProgramUnderTest program = makeProgram();
        RemoteCommands remote(program.windows(), program.services());
        QVERIFY(remote.Publish());
        // With the timer on, a refusal can't come from the timer being off and must be due to the
        // number.
        program.timed().SetOn(true);
        QDBusConnection peer = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "peer");
        // Calls the method directly, since the command line turns down a bad length itself and it
        // would not get as far as the program.
        QDBusMessage call = QDBusMessage::createMethodCall(KudorixBus::kService, KudorixBus::kPath,
                                                           KudorixBus::kInterface, "Pause");
        call << seconds;
        // A blocking call would stop the event loop that the program needs in order to answer, as
        // both live in this thread.
        QDBusPendingCall pending = peer.asyncCall(call);
        QTRY_VERIFY(pending.isFinished());
        QVERIFY(pending.isError());
        QCOMPARE(pending.error().type(), QDBusError::InvalidArgs);
        QVERIFY(!program.timed().paused());
        QDBusConnection::disconnectFromBus("peer");
    }

    // A name another holds is not taken from it: the program goes on without one.
    void nameHeldByAnotherIsLeftToIt() {
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other");
        // Makes sure the name really was free and now belongs to this connection; otherwise the
        // refusal below would prove nothing.
        QCOMPARE(other.interface()->registerService(KudorixBus::kService).value(),
                 QDBusConnectionInterface::ServiceRegistered);
        {
            // The inner block ends the program before the owner is looked up, so the check covers
            // its shutdown as well as its start: neither may take the name away.
            test::ProgramUnderTest program = makeProgram();
            RemoteCommands remote(program.windows(), program.services());
            QVERIFY(!remote.Publish());
        }
        // serviceOwner() gives the unique name of the holding connection, which must still be this
        // one.
        QCOMPARE(other.interface()->serviceOwner(KudorixBus::kService).value(),
                 other.baseService());
        // Frees the name again for tests that publish a program after this one.
        other.unregisterService(KudorixBus::kService);
        QDBusConnection::disconnectFromBus("other");
    }
};

// Creates a QApplication, which the program's windows need in this process even though the child
// runs without a display.
QTEST_MAIN(TestBusCommands)
#include "test_bus_commands.moc"
