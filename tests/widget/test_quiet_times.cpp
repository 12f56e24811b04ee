// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pause, waiting for a quiet moment, and timed compliments as notifications. Without
// KUDORA_SESSION_TESTS it runs on the offscreen platform with stand-ins for the session; with
// it (tests/e2e/quiet_times.sh) it runs in an X session with openbox and dunst, the real
// notification server, and holds back behind a real full-screen window.
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/PreferencesDialog.h"
#include "kudorix/ui/TrayController.h"
#include "platform/ComplimentNotifier.h"
#include "platform/QuietTimeProbe.h"
#include "platform/TrayHost.h"
#include "store/SettingsStore.h"
#include "support/ProgramUnderTest.h"
#include "support/TestEnvironment.h"
#ifdef KUDORA_WITH_X11
#include "platform/x11/X11QuietTimeProbe.h"
#endif

#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace kudora;

namespace {

// Remembers what would have been shown; the test plays the user's answers.
class RecordingNotifier : public ComplimentNotifier {
public:
    void Show(const QString &compliment) override { shown << compliment; }
    QStringList shown;
};

// Answers the same for any rectangle: whatever the test put in busy. The count in asked lets a
// test tell a probe that was never consulted from one that was consulted and found nothing in the
// way.
class FixedQuietTimes : public QuietTimeProbe {
public:
    bool ShouldWait(const QRect &) override {
        ++asked;
        return busy;
    }
    bool busy = false;
    int asked = 0;
};

// The X session's tests ask its tools.
[[maybe_unused]] QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started, so a missing tool and
    // one that hangs for ten seconds both give this text. It equals none of the expected answers,
    // so the comparison fails and prints it.
    if (!process.waitForFinished(10000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestQuietTimes : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Declared after m_env, so it is constructed once the test environment exists and destroyed
    // before that goes.
    SettingsStore m_store;
    // The variable's value is not looked at: set to 0 or to nothing, it still selects the
    // session's tests.
    const bool m_session = qEnvironmentVariableIsSet("KUDORA_SESSION_TESTS");
    QDateTime m_now = QDateTime(QDate(2026, 12, 16), QTime(15, 20));
    FixedTrayHost m_host{true};
    FixedQuietTimes m_quiet;
    RecordingNotifier m_notifier;

    void put(const QString &key, const QString &value) {
        m_store.WriteSetting("Kudorix", "Startup", key, value);
    }
    QString stored(const QString &key) {
        // An absent key is meant to read as this fallback, which keeps it apart from a key stored
        // with an empty value.
        return m_store.ReadSetting("Kudorix", "Startup", key, "<missing>");
    }

    // A form started minimised with the one-minute timer on, driven by the test's clock.
    test::ProgramUnderTest makeForm(bool standIns = true) {
        // Written before the form exists, and again for every form, so these three are back at the
        // test's values after a restart. Other keys, such as PausedUntil, are left as the previous
        // form stored them.
        put("TimerOn", "True");
        put("TimerMinutes", "1");
        put("StartMinimized", "True");
        KudorixOptions options = test::ProgramUnderTest::Options();
        options.trayHost = &m_host;
        // Reads m_now at every call, not once, so a test that changes the member moves the time of
        // a form already running.
        options.clock = [this] {
            return m_now;
        };
        // With false, the probe and the notifier stay as Options() left them, which is what the
        // session's tests want to exercise. The tray host and the clock are the test's in both
        // cases.
        if (standIns) {
            options.quietTimes = &m_quiet;
            options.notifier = &m_notifier;
        }
        test::ProgramUnderTest form(options);
        return form;
    }

    QAction *menuItem(test::ProgramUnderTest &form, const char *name) {
        // Looked up by object name. The name must exist, as the callers use the action without a
        // check.
        return form.tray()->menu()->findChild<QAction *>(name);
    }

private slots:
    // Qt Test calls this before every test function and every data row, so a clock moved or a
    // probe left busy by one does not reach the next.
    void init() {
        m_env.clearSettings();
        m_now = QDateTime(QDate(2026, 12, 16), QTime(15, 20));
        m_quiet = {};
        // The notifier has signals and is thus a QObject, which cannot be assigned like the probe
        // above; its list is emptied instead.
        m_notifier.shown.clear();
    }

    void aPauseHoldsTimedComplimentsAndSurvivesARestart() {
        if (m_session)
            QSKIP("runs with stand-ins on the offscreen platform");
        auto form = makeForm();
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        QVERIFY(form.tray()->isShown());
        QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer On"));
        menuItem(form, "mnuPauseHour")->trigger();
        // Formatted with the default locale, as the tip is, so the comparison holds on a machine
        // that writes 4:20 PM as well as on one that writes 16:20. The hour counts from the test's
        // 15:20.
        const QString pausedTip =
            "Kudora Timer Paused until " + QLocale().toString(QTime(16, 20), QLocale::ShortFormat);
        QCOMPARE(form.tray()->tip(), pausedTip);
        // Runs from 15:21 to 15:50. With a one-minute timer a compliment would be due within these
        // thirty ticks, so a count of zero shows the pause at work.
        for (int minute = 1; minute <= 30; ++minute) {
            m_now = m_now.addSecs(60);
            form.timed().Tick();
        }
        QCOMPARE(shown.count(), 0);
        QVERIFY(!form->isVisible());

        // Ended and started again within the hour: still paused, from the store.
        form.windows().End();
        QCOMPARE(stored("PausedUntil"), QStringLiteral("2026-12-16T16:20:00"));
        form = makeForm();
        // The first spy listens to the first form; the restarted one needs its own.
        QSignalSpy shownAgain(form.get(), &MainForm::complimentShown);
        QCOMPARE(form.tray()->tip(), pausedTip);
        // One minute before the end, set outright because the clock stood at 15:50.
        m_now = QDateTime(QDate(2026, 12, 16), QTime(16, 19));
        form.timed().Tick();
        QCOMPARE(shownAgain.count(), 0);
        // Its end: the tip says so at once, and the minutes count from there.
        m_now = m_now.addSecs(60);
        // 16:20 exactly is no longer paused. This tick ends the pause but brings no compliment;
        // the one at 16:21 does, a full minute later.
        form.timed().Tick();
        QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer On"));
        QCOMPARE(shownAgain.count(), 0);
        m_now = m_now.addSecs(60);
        form.timed().Tick();
        QVERIFY(shownAgain.count() >= 1);
        form.windows().End();
        // Empty, not "<missing>": the key is still there, but a pause that has run out leaves no
        // time in it, so the next start is not paused. QCOMPARE treats a null and an empty QString
        // as equal.
        QCOMPARE(stored("PausedUntil"), QString());
    }

    void resumingOrTurningTheTimerOnOrOffEndsAPause_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Resume") << "resume";
        QTest::newRow("Timer On in the menu") << "menu";
        QTest::newRow("the timer off in the preferences") << "preferences";
    }
    void resumingOrTurningTheTimerOnOrOffEndsAPause() {
        if (m_session)
            QSKIP("runs with stand-ins on the offscreen platform");
        QFETCH(QString, how);
        auto form = makeForm();
        menuItem(form, "mnuPauseTomorrow")->trigger();
        // Tomorrow means six in the morning of the next day, however many hours that is: from
        // 15:20 on the 16th to 06:00 on the 17th.
        QCOMPARE(form.timed().state().pause().until(), QDateTime(QDate(2026, 12, 17), QTime(6, 0)));
        // OK with the timer left as it was ends nothing.
        form->preferences()->accept();
        QVERIFY(form.timed().state().pause().isPaused());
        if (how == "resume") {
            menuItem(form, "mnuPauseResume")->trigger();
            QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer On"));
        } else if (how == "menu") {
            // makeForm() started with the timer on, so triggering the action turns it off, and the
            // tip reads Off.
            form.tray()->timerAction()->trigger();
            QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer Off"));
        } else {
            // The same accept() just left the pause alone, so it is the changed box that ends it
            // here, not pressing OK.
            form->preferences()->findChild<QCheckBox *>("chkTimer")->setChecked(false);
            form->preferences()->accept();
            QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer Off"));
        }
        QVERIFY(!form.timed().state().pause().isPaused());
    }

    void theMenuOffersOnlyWhatMakesSense() {
        if (m_session)
            QSKIP("runs with stand-ins on the offscreen platform");
        auto form = makeForm();
        auto enabled = [&](const char *name) {
            return menuItem(form, name)->isEnabled();
        };
        // Timer on and nothing paused: both pauses are offered and there is nothing to resume. The
        // items are read after PopUp(), when the menu is up.
        form.tray()->PopUp(true, false);
        QVERIFY(enabled("mnuPauseHour") && enabled("mnuPauseTomorrow") &&
                !enabled("mnuPauseResume"));
        form.tray()->menu()->hide();
        // The form's own timer is still on here, so it is the first argument that greys the two
        // pauses.
        form.tray()->PopUp(false, false);
        QVERIFY(!enabled("mnuPauseHour") && !enabled("mnuPauseTomorrow"));
        form.tray()->menu()->hide();
        // Even when asked, a stopped timer does not pause.
        form->preferences()->findChild<QCheckBox *>("chkTimer")->setChecked(false);
        form->preferences()->accept();
        form.timed().Pause(m_now.addSecs(3600));
        QVERIFY(!form.timed().state().pause().isPaused());
    }

    void aTimedComplimentWaitsWhileTheProbeSaysSo() {
        if (m_session)
            QSKIP("runs with stand-ins on the offscreen platform");
        auto form = makeForm();
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        // The clock stands still in this test; with a one-minute timer, one Tick() is enough to
        // make a compliment due.
        form.timed().Tick();
        QCOMPARE(m_quiet.asked, 0); // the choice is off: nobody asks, the compliment comes
        QVERIFY(shown.count() >= 1);
        // The first compliment brought the window up. It is put away again, or the checks of
        // visibility further down would prove nothing.
        form->showMinimized();
        QTRY_VERIFY(form->isMinimized() || !form->isVisible());
        shown.clear();
        // Changed in the running program's settings, not in the store, because the form has
        // already started.
        form.core().settings().WaitWhileFullScreen = true;
        m_quiet.busy = true;
        form.timed().Tick();
        form.timed().Tick();
        // Asked once per tick: a compliment held back stays due and is tried again on the next
        // one, so the first free tick delivers it.
        QCOMPARE(m_quiet.asked, 2);
        QCOMPARE(shown.count(), 0);
        QVERIFY(form->isMinimized() || !form->isVisible());
        m_quiet.busy = false;
        form.timed().Tick();
        QVERIFY(shown.count() >= 1);
        QTRY_VERIFY(form->isVisible() && !form->isMinimized());
    }

    void timedComplimentsAsNotifications() {
        if (m_session)
            QSKIP("runs with stand-ins on the offscreen platform");
        put("TimedAsNotification", "True");
        auto form = makeForm();
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        form.timed().Tick();
        QCOMPARE(shown.count(), 1);
        // The signal carries the text as its first argument, so this checks that the notifier got
        // that very compliment, and got it once.
        QCOMPARE(m_notifier.shown, QStringList{shown.at(0).at(0).toString()});
        QVERIFY(!form->isVisible());
        // "Another one": the next compliment the same way, never the one just shown.
        emit m_notifier.anotherOne();
        // Read straight after the emit, without a wait: the form has to answer within the signal.
        QCOMPARE(shown.count(), 2);
        QCOMPARE(m_notifier.shown.size(), 2);
        QVERIFY(m_notifier.shown[1] != m_notifier.shown[0]);
        QVERIFY(!form->isVisible());
        // A click opens the window with that compliment, picking none.
        emit m_notifier.opened();
        QTRY_VERIFY(form->isVisible());
        // Gives the event loop time for anything the opening window might do late, such as picking
        // a compliment of its own, which would change the text or raise the count.
        QTest::qWait(100);
        QCOMPARE(form->complimentBox()->toPlainText(), m_notifier.shown[1]);
        QCOMPARE(shown.count(), 2);
    }

    void withoutANotificationServiceTheWindowShowsIt() {
        if (m_session)
            QSKIP("runs with stand-ins on the offscreen platform");
        put("TimedAsNotification", "True");
        auto form = makeForm();
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        form.timed().Tick();
        QVERIFY(!form->isVisible());
        // Show() has returned and the window is still hidden; it is this later signal that brings
        // the fallback.
        emit m_notifier.failed("org.freedesktop.DBus.Error.ServiceUnknown");
        QTRY_VERIFY(form->isVisible());
        QVERIFY(shown.count() >= 1);
    }

    void theChoicesAreStoredAndReloaded() {
        if (m_session)
            QSKIP("runs with stand-ins on the offscreen platform");
        auto form = makeForm();
        PreferencesDialog *dialog = form->preferences();
        auto *wait = dialog->findChild<QCheckBox *>("chkWaitFullScreen");
        auto *notify = dialog->findChild<QCheckBox *>("chkNotify");
        // Checked before use, so a renamed box ends the test with a message and not a crash.
        QVERIFY(wait && notify);
        QVERIFY(!wait->isChecked() && !notify->isChecked()); // off unless chosen
        // Below the other choices, and above the buttons, where they are not missed.
        for (const char *name : {"txtTime", "Combo1"}) {
            const QWidget *other = dialog->findChild<QWidget *>(name);
            // geometry() is in the parent's coordinates, so these comparisons need the widgets to
            // be placed directly in the dialog.
            QVERIFY2(wait->geometry().top() >= other->geometry().bottom(), name);
        }
        QVERIFY(notify->geometry().top() > wait->geometry().bottom());
        for (const char *name : {"btnOK", "btnFont", "btnCancel"}) {
            const QWidget *button = dialog->findChild<QWidget *>(name);
            QVERIFY2(notify->geometry().bottom() < button->geometry().top(), name);
        }
        QVERIFY(dialog->rect().contains(notify->geometry()));
        wait->setChecked(true);
        notify->setChecked(true);
        dialog->accept();
        form.windows().End();
        QCOMPARE(stored("WaitWhileFullScreen"), QStringLiteral("True"));
        QCOMPARE(stored("TimedAsNotification"), QStringLiteral("True"));
        form = makeForm();
        // Taken from the second form, as dialog, wait and notify belong to the first. makeForm()
        // writes neither key, so a checked box must come from what End() stored.
        QVERIFY(form->preferences()->findChild<QCheckBox *>("chkWaitFullScreen")->isChecked());
        QVERIFY(form->preferences()->findChild<QCheckBox *>("chkNotify")->isChecked());
    }

#ifdef KUDORA_WITH_X11
    // In the X session.

    void aFullScreenWindowInFrontHoldsTheComplimentBack() {
        if (!m_session)
            QSKIP("runs in the X session of tests/e2e/quiet_times.sh");
        // A failed check returns from the test early; the destructor of QProcess then ends xlogo
        // as well.
        QProcess film;
        film.start("xlogo", {"-geometry", "200x150+50+50"});
        QVERIFY(film.waitForStarted());
        auto wmctrl = [](const QStringList &args) {
            return QProcess::execute("wmctrl", args) == 0;
        };
        // A started process need not have its window yet. wmctrl fails until there is one, so the
        // call is repeated.
        QTRY_VERIFY_WITH_TIMEOUT(wmctrl({"-a", "xlogo"}), 10000);
        QVERIFY(wmctrl({"-r", "xlogo", "-b", "add,fullscreen"}));
        X11QuietTimeProbe probe;
        const QRect screen(0, 0, 1024, 768);
        // The window manager carries out the request in its own time. Ticking before the probe
        // sees the result would let the compliment through.
        QTRY_VERIFY_WITH_TIMEOUT(probe.FullScreenWindowOn(screen), 10000);
        // The rectangle starts at x 2000, well clear of a screen 1024 wide, so the film must not
        // count there.
        QVERIFY(!probe.FullScreenWindowOn(QRect(2000, 0, 100, 100))); // another monitor

        put("WaitWhileFullScreen", "True");
        auto form = makeForm(false);
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        QVERIFY(!form->isVisible() || form->isMinimized());
        form.timed().Tick();
        form.timed().Tick();
        QTest::qWait(300);
        QCOMPARE(shown.count(), 0);
        QVERIFY(!form->isVisible() || form->isMinimized());
        // The film leaves full screen: the next minute brings the compliment.
        QVERIFY(wmctrl({"-r", "xlogo", "-b", "remove,fullscreen"}));
        // Waited for before the tick: no further one follows, so a tick that still found the film
        // full screen would leave the compliment held.
        QTRY_VERIFY_WITH_TIMEOUT(!probe.FullScreenWindowOn(screen), 10000);
        form.timed().Tick();
        QVERIFY(shown.count() >= 1);
        QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && !form->isMinimized(), 10000);
        film.kill();
        film.waitForFinished();
    }

    void theXScreenSaverCountsAsBusy() {
        if (!m_session)
            QSKIP("runs in the X session of tests/e2e/quiet_times.sh");
        X11QuietTimeProbe probe;
        QVERIFY(probe.isConnected());
        // Shows that the saver is off beforehand, so that the change below is the work of xset.
        QVERIFY(!probe.ScreenSaverRunning());
        QCOMPARE(QProcess::execute("xset", {"s", "activate"}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(probe.ScreenSaverRunning(), 5000);
        QVERIFY(probe.ShouldWait(QRect(0, 0, 1024, 768)));
        QCOMPARE(QProcess::execute("xset", {"s", "reset"}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!probe.ScreenSaverRunning(), 5000);
    }

    void aTimedComplimentArrivesAsADunstNotification() {
        if (!m_session)
            QSKIP("runs in the X session of tests/e2e/quiet_times.sh");
        put("TimedAsNotification", "True");
        auto form = makeForm(false);
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        form.timed().Tick();
        QCOMPARE(shown.count(), 1);
        auto displayed = [] {
            return run("dunstctl", {"count", "displayed"});
        };
        // The notification travels to dunst, a process of its own, so its count is polled.
        QTRY_COMPARE_WITH_TIMEOUT(displayed(), QStringLiteral("1"), 10000);
        QVERIFY(!form->isVisible() || form->isMinimized());

        // "Another one" from dunst's context menu (its menu program picks that line): the
        // next compliment replaces the first.
        QProcess::execute("dunstctl", {"context"});
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, 10000);
        // Leaves time for a second notification to turn up beside the first. A count that is still
        // 1 means it was replaced, not stacked.
        QTest::qWait(500);
        QCOMPARE(displayed(), QStringLiteral("1"));
        QVERIFY(!form->isVisible() || form->isMinimized());

        // A click (dunst's default action) opens the window with that compliment.
        const QString last = shown.at(1).at(0).toString();
        QProcess::execute("dunstctl", {"action", "0"});
        QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && !form->isMinimized(), 10000);
        QCOMPARE(form->complimentBox()->toPlainText(), last);
        QCOMPARE(shown.count(), 2);

        // What dunst showed, read back from its history.
        QProcess::execute("dunstctl", {"close-all"});
        const QJsonObject history =
            QJsonDocument::fromJson(run("dunstctl", {"history"}).toUtf8()).object();
        QStringList bodies;
        QString app;
        // The history is a list of lists, and every field is wrapped in an object of its own: the
        // text is at body, then data. An answer that is not JSON gives an empty list, and the
        // check below fails.
        for (const QJsonValue &group : history.value("data").toArray()) {
            for (const QJsonValue &n : group.toArray()) {
                bodies << n.toObject().value("body").toObject().value("data").toString();
                app = n.toObject().value("appname").toObject().value("data").toString();
            }
        }
        QVERIFY2(bodies.contains(last), qPrintable(bodies.join(" | ")));
        QCOMPARE(app, QStringLiteral("Kudora"));
    }
#endif
};

QTEST_MAIN(TestQuietTimes)
#include "test_quiet_times.moc"
