// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Twips.h"
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/RestrictionDialog.h"
#include "kudorix/ui/TrayController.h"
#include "platform/TrayHost.h"
#include "settings/MainSettings.h"
#include "speech/Speech.h"
#include "store/SettingsStore.h"
#include "support/FixtureDatabase.h"
#include "support/MessageBoxAnswer.h"
#include "support/ProgramUnderTest.h"
#include "support/ScriptedRandom.h"
#include "support/TestEnvironment.h"
#include "widgets/TwipsGeometry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTextToSpeech>
#include <QTimer>

using namespace kudora;

// Runs the program in process through test::ProgramUnderTest and judges it by what can be seen
// from outside: widgets found by object name, signals, the tray icon's state and the stored
// settings. A test first plants settings, then builds the program, then acts on it. The first
// activation of the window shows a compliment, so tests that count later ones wait for it or start
// their signal spy after it. A click that opens a modal box or dialog returns only when that
// closes, so the answer to it is scheduled before the click.
class TestMainWindow : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Reaches the same stored settings as the program under test, so a test can plant values for
    // it and read back what it wrote.
    SettingsStore m_store;

    // The tests call this before they build the form, so that the values are there when the
    // program starts.
    void put(const QString &key, const QString &value) {
        m_store.WriteSetting("Kudorix", "Startup", key, value);
    }
    // The default tells a key never written from one written empty: comparing with QString()
    // passes only when the key exists and holds no text.
    QString stored(const QString &key) {
        return m_store.ReadSetting("Kudorix", "Startup", key, "<missing>");
    }

    // A member and not a local of makeForm, because the options hold a bare pointer to it: it has
    // to outlive the returned form. Tests also call Set on it to let the notification area come
    // and go while the program runs.
    std::unique_ptr<FixedTrayHost> m_host;

    // Replaces m_host, which destroys the host of any earlier form, so a test may have only one
    // form from here at a time. With tray false the program starts without a notification area.
    // The random source is not owned and must outlive the form.
    test::ProgramUnderTest makeForm(bool tray = true,
                                    const QString &db = KUDORA_TEST_BIN_DIR "/comps.va",
                                    RandomSource *random = nullptr) {
        KudorixOptions options = test::ProgramUnderTest::Options();
        options.random = random;
        options.databasePath = db;
        m_host = std::make_unique<FixedTrayHost>(tray);
        options.trayHost = m_host.get();
        return test::ProgramUnderTest(options);
    }

    // The threads of this process that speak, with those they started.
    static int speechThreads() {
        // Linux lists each thread of the process as a directory here, with its name in "comm". A
        // new thread inherits the name of the one that started it, which is why helpers count too.
        // The name ends in a newline, hence trimmed(); a thread that ends before its file is
        // opened is not counted.
        int count = 0;
        const QDir tasks("/proc/self/task");
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + "/comm"));
            if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "speech")
                ++count;
        }
        return count;
    }

    // The layout is given in twips, 1440 to the inch, while widgets measure in pixels. At 96 dots
    // per inch that makes 15 twips a pixel, so px(5535) is 369 and px(2505) is 167.
    double tpp() const { return ScreenTwipsPerPixel(); }
    int px(double twips) const { return TwipsToPixels(twips, tpp()); }

private slots:
    // Runs before every test and every data row, so that settings planted or saved by one do not
    // reach the next.
    void init() { m_env.clearSettings(); }

    void captionsAndControls() {
        auto form = makeForm();
        QCOMPARE(form->windowTitle(), QStringLiteral("Kudora"));
        auto *tell = form->findChild<QPushButton *>("Command1");
        QCOMPARE(tell->text(), QStringLiteral("&Tell Me Now"));
        QVERIFY(tell->isDefault());
        QCOMPARE(form->findChild<QPushButton *>("ExitButton")->toolTip(),
                 QStringLiteral("See ya!"));
        QCOMPARE(form->complimentBox()->toolTip(), QStringLiteral("This is your compliment!"));
        QVERIFY(form->complimentBox()->isReadOnly());
        QCOMPARE(form->findChild<QAction *>("mnuHelp")->shortcut(), QKeySequence(Qt::Key_F1));
        // Separators are written as "-", so one comparison covers the captions, their order and
        // their grouping.
        QStringList popup;
        for (QAction *action : form.tray()->menu()->actions())
            popup << (action->isSeparator() ? "-" : action->text());
        QCOMPARE(popup, QStringList({"Show &Compliment", "&Timer On", "Pause",
                                     "&Start Screen Saver", "-", "Screen Sa&ver Setup...",
                                     "&Preferences...", "&My Compliments...", "-", "&Close"}));
        QStringList pause;
        for (QAction *action : form.tray()->pauseMenu()->actions())
            pause << action->text();
        QCOMPARE(pause, QStringList({"For an hour", "Until tomorrow", "Resume"}));
        // Keyboard order.
        QWidget *w = tell;
        // Starts at the default button and notes a name before each step. The focus chain also
        // holds widgets that Tab does not stop at, so the inner loop passes over those without the
        // Tab focus policy.
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
        }
        QCOMPARE(order,
                 QStringList({"Command1", "ExitButton", "Text1", "cmdMinimize", "cmdSettings"}));
    }

    void layoutAtTheMinimumSize() {
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->resize(100, 50); // snaps back to the minimum
        // The minimum applies to the window with its frame, not to the client area that resize()
        // sets. The size is waited for, since the window system may answer a resize later; the
        // controls are compared once it has settled.
        QTRY_COMPARE(form->frameGeometry().height(), px(2505));
        QCOMPARE(form->frameGeometry().width(), px(5535));
        QCOMPARE(form->complimentBox()->height(), px(795));
        QCOMPARE(form->complimentBox()->width(), px(5415));
        QCOMPARE(form->findChild<QPushButton *>("cmdSettings")->y(), px(1320));

        form->resize(900, 600);
        QTRY_COMPARE(form->size(), QSize(900, 600));
        // The expected places come from the outer size for the same reason: reckoning from 900 by
        // 600 would leave out the frame and title bar.
        const QSize outer = form->frameGeometry().size();
        QCOMPARE(form->complimentBox()->width(), px(outer.width() * tpp() * 0.97832));
        QCOMPARE(form->findChild<QPushButton *>("ExitButton")->y(),
                 px(outer.height() * tpp() * 0.52695));
    }

    void firstActivationShowsACompliment() {
        put("TimerOn", "True");
        auto form = makeForm();
        // Added before the first activation: the timer is not running yet.
        QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer Off"));
        QVERIFY(!form.tray()->timerAction()->isChecked());
        QVERIFY(!form->complimentBox()->isVisible());
        // Made before the wait for activation, because the signal may come during that wait and
        // would otherwise be missed.
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(shown.count(), 1);
        QVERIFY(form->complimentBox()->isVisible());
        QVERIFY(!form->complimentBox()->toPlainText().isEmpty());
        QCOMPARE(form.core().memory().At(1), form->complimentBox()->toPlainText());
        // The activation armed the timer; the check mark follows when the menu is opened.
        QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer On"));
        QVERIFY(form.timed().timer().isActive());
        // The timer itself ticks once a minute, whatever interval the user chose; the minutes are
        // counted separately, as timerTicksShowACompliment checks.
        QCOMPARE(form.timed().timer().interval(), 60000);
    }

    void startedMinimisedStaysHiddenWithTheTimerOn() {
        put("StartMinimized", "True");
        put("TimerOn", "True");
        auto form = makeForm();
        // That a window does not appear cannot be waited for, so it is given a moment in which it
        // could. With no window there is no first activation either, and the timer has to be armed
        // by the start itself.
        QTest::qWait(100);
        QVERIFY(!form->isVisible());
        QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer On"));
        QVERIFY(form.tray()->timerAction()->isChecked());
        QVERIFY(form.timed().timer().isActive());
    }

    // Idle in the notification area with nothing to say, the program loads no speech engine
    // (its voice list alone holds megabytes); the first compliment to speak starts it.
    void aMinimisedStartWithTheTimerOffStartsNoSpeech() {
        if (!QTextToSpeech::availableEngines().contains("speechd"))
            QSKIP("needs the speech-dispatcher engine");
        put("StartMinimized", "True");
        put("TimerOn", "False");
        put("UseVoice", "True");
        // Built by hand, because makeForm has no parameter for the speech engine. The host still
        // goes into m_host, so that it outlives the form.
        KudorixOptions options = test::ProgramUnderTest::Options();
        options.speechEngine = QString();
        m_host = std::make_unique<FixedTrayHost>(true);
        options.trayHost = m_host.get();
        test::ProgramUnderTest form(options);
        QVERIFY(form.tray()->isShown());
        // Nothing can be waited for that would show no engine: well past the moment the
        // engine used to start by itself.
        QTest::qWait(4 * Speech::kEngineStartDelayMs);
        QVERIFY(!form->isVisible());
        QCOMPARE(speechThreads(), 0);
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        // The counterpart of the check above: the click brings the window up, a compliment is
        // shown and spoken, and only now do speech threads exist. Without it, a count of zero
        // could also mean that the threads go by another name.
        emit form.tray()->clicked();
        QTRY_COMPARE(shown.count(), 1);
        QTRY_VERIFY(speechThreads() > 0);
    }

    void timerTicksShowACompliment() {
        put("StartMinimized", "True");
        put("TimerOn", "True");
        put("TimerMinutes", "2.5");
        auto form = makeForm();
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        // Ticks are called directly, so no real minutes pass. With an interval of 2.5 the counts 1
        // and 2 are still below it; the third tick reaches 3, shows a compliment and sets the
        // count back to 0.
        form.timed().Tick();
        form.timed().Tick();
        QCOMPARE(shown.count(), 0);
        QCOMPARE(form.timed().state().minuteCount(), 2);
        form.timed().Tick();
        // At least one, not exactly one: the window is brought back as well, and its activation
        // may show another.
        QVERIFY(shown.count() >= 1);
        QCOMPARE(form.timed().state().minuteCount(), 0);
        QTRY_VERIFY(form->isVisible()); // brought back from the notification area
    }

    void minimisingHidesIntoTheNotificationArea() {
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->findChild<QPushButton *>("cmdMinimize")->click();
        QTRY_VERIFY(!form->isVisible());
        // Made only now, so the compliment of the first activation is not counted and the one
        // below belongs to the restore.
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        emit form.tray()->clicked();
        QTRY_VERIFY(form->isVisible());
        QTRY_COMPARE(shown.count(), 1); // restoring activates the window: a new compliment
    }

    void withoutANotificationAreaTheWindowMinimisesNormally() {
        auto form = makeForm(false);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(!form->hidesWhenMinimised());
        form->showMinimized();
        QTest::qWait(100);
        // isHidden() is true only for a window the program has hidden. A window that is merely
        // minimised is not hidden, and here it has to stay that way, as there is no icon to bring
        // it back.
        QVERIFY(!form->isHidden());
        QVERIFY(!form.tray()->isShown());
    }

    void theIconAppearsWhenANotificationAreaDoes() {
        auto form = makeForm(false);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(!form.tray()->isShown());
        m_host->Set(true); // the panel starts after the program, as at many logins
        QVERIFY(form.tray()->isShown());
        QVERIFY(form->hidesWhenMinimised());
        form->findChild<QPushButton *>("cmdMinimize")->click();
        QTRY_VERIFY(form->isHidden());
        // The panel goes away: the window must stay within reach.
        m_host->Set(false);
        // It returns minimised and not restored: the user had put it away, and only its place
        // changes from the icon to the window list.
        QTRY_VERIFY(!form->isHidden());
        QVERIFY(form->isMinimized());
    }

    // Started minimised with no notification area, the window comes back by the window
    // manager's hand (a dash, a taskbar, an overview): it shows a compliment, one, as the first
    // activation does, and never an empty box.
    void restoredByTheWindowManagerAfterAMinimisedStartShowsACompliment() {
        put("StartMinimized", "True");
        auto form = makeForm(false);
        QTRY_VERIFY(form->isMinimized());
        QVERIFY(!form->complimentBox()->isVisible());
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        // Changes the state on the window handle instead of calling showNormal() on the form, so
        // the form learns of it through an event, as it would from a window manager. The handle
        // exists because the window has already been shown minimised.
        form->windowHandle()->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!form->isMinimized());
        QTRY_COMPARE(shown.count(), 1);
        QVERIFY(form->complimentBox()->isVisible());
        QVERIFY(!form->complimentBox()->toPlainText().isEmpty());
        // The focus that follows is no second first showing.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Leaves time for a second compliment to turn up; the count must still be one after it.
        QTest::qWait(300);
        QCOMPARE(shown.count(), 1);
    }

    void startedMinimisedBeforeThePanelMovesIntoIt() {
        put("StartMinimized", "True");
        auto form = makeForm(false);
        QTRY_VERIFY(form->isMinimized());
        QVERIFY(!form->isHidden()); // in reach while there is no notification area
        m_host->Set(true);
        // The same window, minimised before any notification area existed, is hidden as soon as
        // one appears, because the icon can now bring it back.
        QTRY_VERIFY(form->isHidden());
        QVERIFY(form.tray()->isShown());
    }

    // While the restriction dialog is open, each of the icon's actions only brings Kudora back
    // from wherever it went, the dialog in front: no compliment, no menu.
    void trayOnlyBringsTheOpenRestrictionDialogBack_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("dialogMinimised");
        const char *names[] = {"click", "double click", "right click"};
        // Three actions times two states of the dialog give six rows; the number picks the case in
        // the switch of the test.
        for (int action = 0; action < 3; ++action) {
            QTest::addRow("%s, dialog shown", names[action]) << action << false;
            QTest::addRow("%s, dialog minimised", names[action]) << action << true;
        }
    }
    void trayOnlyBringsTheOpenRestrictionDialogBack() {
        QFETCH(int, action);
        QFETCH(bool, dialogMinimised);
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->setWindowState(Qt::WindowMinimized);
        // The window has to be hidden in the notification area before the dialog is opened,
        // otherwise the icon would have nothing to bring back.
        QTRY_VERIFY(!form->isVisible());
        RestrictionDialog *dialog = form->restrictionDialog();
        if (dialogMinimised) {
            // Not waited for, unlike the shown dialog: a minimised window need not ever be
            // exposed, and the wait could run out.
            dialog->showMinimized();
        } else {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
        }
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        TrayController *tray = form.tray();
        switch (action) {
        case 0:
            emit tray->clicked();
            break;
        case 1:
            emit tray->clicked(); // the first press of a double click
            emit tray->doubleClicked();
            break;
        default:
            emit tray->contextRequested();
            break;
        }
        QTRY_VERIFY(form->isVisible() && !form->isMinimized());
        QTRY_VERIFY(dialog->isVisible() && !dialog->isMinimized());
        QTRY_VERIFY(QApplication::activeWindow() == dialog);
        QVERIFY(!tray->menu()->isVisible());
        QCOMPARE(shown.count(), 0);
        // With the dialog gone the icon has its usual effect again, which shows that the zero
        // above was due to the open dialog. The count is a lower bound, because activating the
        // window may show a compliment of its own.
        dialog->hide();
        emit tray->doubleClicked();
        QTRY_VERIFY(shown.count() >= 1);
    }

    // Preferences or the About box, open and minimised with the window, come back with it.
    void iconBringsBackAMinimisedDialog_data() {
        QTest::addColumn<bool>("about");
        QTest::newRow("preferences") << false;
        QTest::newRow("About box") << true;
    }
    void iconBringsBackAMinimisedDialog() {
        QFETCH(bool, about);
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget *dialog = nullptr;
        if (about) {
            form->ShowAbout();
            dialog = form->aboutBox();
        } else {
            form->ShowPreferences();
            dialog = form->preferences();
        }
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Both are minimised by themselves, the dialog first, and one click on the icon has to
        // restore the two. Waiting for the form to disappear makes sure that the click meets a
        // program already hidden.
        dialog->setWindowState(Qt::WindowMinimized);
        form->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!form->isVisible());
        emit form.tray()->clicked();
        QTRY_VERIFY(form->isVisible() && !form->isMinimized());
        QTRY_VERIFY(dialog->isVisible() && !dialog->isMinimized());
    }

    void popUpTimerToggle() {
        put("TimerOn", "True");
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QAction *timer = form.tray()->timerAction();
        // trigger() flips the mark from where it stands, and the mark may lag behind the setting
        // until the menu is opened. Brought in line first, it goes from checked to unchecked and
        // the timer stops; the second trigger does the reverse.
        timer->setChecked(form.core().settings().TimerOn); // what opening the menu does
        timer->trigger();
        QCOMPARE(form.core().settings().TimerOn, false);
        QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer Off"));
        QVERIFY(!form.timed().timer().isActive());
        timer->trigger();
        QCOMPARE(form.core().settings().TimerOn, true);
        QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer On"));
        // Switched on again, the timer counts from zero and does not go on from an earlier count.
        QCOMPARE(form.timed().state().minuteCount(), 0);
        QVERIFY(form.timed().timer().isActive());
    }

    void restrictionDialogRules() {
        auto form = makeForm();
        RestrictionDialog *dialog = form->restrictionDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Kudora Settings"));
        QCOMPARE(dialog->typeText(), QStringLiteral("No Restriction"));
        QCOMPARE(dialog->selectedGender(), Gender::Either);
        auto *types = dialog->findChild<QComboBox *>("DBCombo1");
        QVERIFY(types->count() >= 11);

        // The gender changes on the click; the close box discards the rest.
        dialog->show();
        dialog->findChild<QRadioButton *>("optFemale")->click();
        QCOMPARE(form.core().settings().Sex, Gender::Female);
        types->setCurrentText("Humour");
        dialog->close();
        // Closing replaces the dialog by a new one, perhaps a little later. The old pointer serves
        // only for this comparison; it must not be followed afterwards, and neither must the combo
        // box found in it.
        QTRY_VERIFY(form->restrictionDialog() != dialog);
        QCOMPARE(form.core().settings().Sex, Gender::Female);
        QCOMPARE(form.core().settings().Restriction, QString());
        QCOMPARE(form->restrictionDialog()->typeText(), QStringLiteral("No Restriction"));
        // The new dialog starts at Either although Female is still in force in the settings: after
        // a discard it does not take up the current choice, unlike the first dialog, which shows
        // the stored values.
        QCOMPARE(form->restrictionDialog()->selectedGender(), Gender::Either);

        // "&Ok" records the type and hides the dialog, which stays.
        dialog = form->restrictionDialog();
        dialog->show();
        dialog->findChild<QComboBox *>("DBCombo1")->setCurrentText("Kindness");
        dialog->findChild<QPushButton *>("cmdOK")->click();
        QVERIFY(!dialog->isVisible());
        // "&Ok" only hides the dialog, so the same object is used the next time and keeps its
        // selection.
        QCOMPARE(form->restrictionDialog(), dialog);
        QCOMPARE(form.core().settings().Restriction, QStringLiteral("Kindness"));
    }

    // Esc and the close box both discard the dialog: an unconfirmed type is not kept in force
    // for picking (while the stored restriction says otherwise), and the gender clicked stays.
    void escapeDiscardsLikeTheCloseBox_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("close box") << false;
    }
    void escapeDiscardsLikeTheCloseBox() {
        QFETCH(bool, escape);
        put("Restriction", "Kindness");
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The click on "cmdSettings" below runs the dialog modally and returns only when it has
        // closed. This timer is therefore set beforehand and fires inside the dialog's own event
        // loop, where it plays the user.
        QTimer::singleShot(100, [escape] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == "frmSettings");
            dialog->findChild<QRadioButton *>("optMale")->click();
            auto *types = dialog->findChild<QComboBox *>("DBCombo1");
            types->setFocus();
            types->setCurrentText("Humour");
            if (escape)
                QTest::keyClick(types, Qt::Key_Escape);
            else
                dialog->close();
        });
        form->findChild<QPushButton *>("cmdSettings")->click();
        // The three values part ways: the new dialog shows "No Restriction" and neither Humour nor
        // the stored Kindness, the setting keeps Kindness, and the gender clicked is in force.
        QCOMPARE(form->restrictionDialog()->typeText(), QStringLiteral("No Restriction"));
        QCOMPARE(form.core().settings().Restriction, QStringLiteral("Kindness"));
        QCOMPARE(form.core().settings().Sex, Gender::Male);
    }

    void storedRestrictionAndGenderAreShown() {
        put("Restriction", "Humour");
        put("Sex", "M");
        auto form = makeForm();
        // Read without opening the dialog: it already carries the stored type and gender when the
        // program has started.
        QCOMPARE(form->restrictionDialog()->typeText(), QStringLiteral("Humour"));
        QCOMPARE(form->restrictionDialog()->selectedGender(), Gender::Male);
    }

    void noHitsMessage() {
        const QString path = m_env.filePath("one.va");
        test::FixtureDatabase(path)
            .createSchema()
            .addType("No Restriction", 0)
            .add("only one", "M,F,B");
        // The first activation shows the only compliment there is, so the pick by the button below
        // has nothing new to offer and ends in the message.
        auto form = makeForm(true, path);
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(shown.count(), 1);
        test::BoxSeen seen;
        // Arranged before the click, which does not return while the box is open.
        test::AnswerNextBox(&seen);
        form->findChild<QPushButton *>("Command1")->click();
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("No Hits!"));
        QCOMPARE(seen.text, QStringLiteral("No compliments found for that criteria"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!form->complimentBox()->isVisible());
        // A busy cursor set for the pick must be taken back on this path too, or it would stay
        // over the whole program.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // Closing the box is no Activate: no second box follows.
        QTest::qWait(200);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void closingTheRestrictionDialogShowsOneNewCompliment_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ok") << "Ok";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close box";
    }
    void closingTheRestrictionDialogShowsOneNewCompliment() {
        QFETCH(QString, how);
        auto form = makeForm();
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(shown.count(), 1);
        QTimer::singleShot(100, [how] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == "frmSettings");
            if (how == "Ok")
                dialog->findChild<QPushButton *>("cmdOK")->click();
            else if (how == "Esc")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
        });
        form->findChild<QPushButton *>("cmdSettings")->click();
        // One compliment from the first activation and one from the closed dialog. The pause after
        // it would let a third show itself, for instance from the window becoming active again.
        QTRY_COMPARE(shown.count(), 2);
        QTest::qWait(300);
        QCOMPARE(shown.count(), 2);
        QVERIFY(form.timed().timer().isActive() == form.core().settings().TimerOn);
    }

    // What the user chose is written as the dialog closes, not only at the end: the gender
    // however it closed, the type with "&Ok".
    void theRestrictionChosenIsWrittenAsTheDialogCloses_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("restriction");
        QTest::newRow("Ok") << true << "Kindness";
        QTest::newRow("close box") << false << "";
    }
    void theRestrictionChosenIsWrittenAsTheDialogCloses() {
        QFETCH(bool, ok);
        QFETCH(QString, restriction);
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // A delay of zero is enough: the timer can fire only once events are processed, and that
        // happens in the dialog's loop after the click.
        QTimer::singleShot(0, [ok] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == "frmSettings");
            dialog->findChild<QRadioButton *>("optFemale")->click();
            dialog->findChild<QComboBox *>("DBCombo1")->setCurrentText("Kindness");
            if (ok)
                dialog->findChild<QPushButton *>("cmdOK")->click();
            else
                dialog->close();
        });
        form->findChild<QPushButton *>("cmdSettings")->click();
        // Read from the store while the program still runs, not from its settings in memory. For
        // the close box the expected restriction is empty, which also means the key was written: a
        // key left out would read "<missing>".
        QCOMPARE(stored("Sex"), QStringLiteral("F"));
        QCOMPARE(stored("Restriction"), restriction);
        QVERIFY(!form.windows().hasEnded());
    }

    void enterPicksExceptOnAFocusedButton() {
        auto form = makeForm();
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(shown.count(), 1);
        QTextEdit *box = form->complimentBox();
        box->setFocus();
        // The read-only text box has the focus here and must not swallow the key, which is meant
        // for the default button. Qt reports the main key as Return and the one on the keypad as
        // Enter, so both are tried.
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(shown.count(), 2);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(shown.count(), 3);
        // A button with the focus keeps Enter for itself.
        auto *minimize = form->findChild<QPushButton *>("cmdMinimize");
        minimize->setFocus();
        QTest::keyClick(minimize, Qt::Key_Return);
        QTRY_VERIFY(!form->isVisible());
        QCOMPARE(shown.count(), 3);
    }

    void aPickShowsOnlyWhereItEnds() {
        // Every candidate of a pick moves the record; the box must change once, not each time.
        const QString path = m_env.filePath("men.va");
        test::FixtureDatabase db(path);
        db.createSchema().addType("No Restriction", 0);
        // Forty compliments for men and one for a woman make 41 records, hers added last.
        for (int i = 1; i <= 40; ++i)
            db.add(QString("for a man %1").arg(i), "M,B");
        db.add("for a woman", "F,B");
        // Every record in turn: the first pick takes a man's, the woman's pick then passes over
        // the forty others. Left to chance, the first pick took hers one time in 41 and the
        // second then found nothing.
        QList<double> everyRecord;
        // Ten rounds of 41 give 410 draws, so that the script does not run out during the two
        // picks.
        for (int round = 0; round < 10; ++round) {
            for (int n = 1; n <= 41; ++n)
                everyRecord << test::drawFor(n, 41);
        }
        // Declared before the form, which keeps a pointer to it, and so destroyed after it.
        test::ScriptedRandom random(everyRecord);
        auto form = makeForm(true, path, &random);
        QSignalSpy shown(form.get(), &MainForm::complimentShown);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(shown.count(), 1);
        // Set in the dialog and in the settings, so the two agree as they do after a click on the
        // option.
        form->restrictionDialog()->selectGender(Gender::Female);
        form.core().settings().Sex = Gender::Female;
        // Counts from here on, so the text set by the first compliment is left out.
        QSignalSpy changes(form->complimentBox(), &QTextEdit::textChanged);
        form->TellMeNow();
        QCOMPARE(form->complimentBox()->toPlainText(), QStringLiteral("for a woman"));
        // One update may change the text and its alignment: a few signals, not one per draw.
        QVERIFY2(changes.count() <= 3, qPrintable(QString::number(changes.count())));
    }

    void aSettingsFileThatCannotBeWrittenIsReported() {
        // Something in the way of the file: the store cannot be written.
        const QString file = SettingsStore::Location("Kudorix");
        QFile::remove(file);
        // A directory under the file's own name cannot be opened for writing, not even by root,
        // whom a read-only file would not stop.
        QVERIFY(QDir().mkpath(file));
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        test::BoxSeen seen;
        test::AnswerNextBox(&seen);
        form->findChild<QPushButton *>("ExitButton")->click();
        // Removed before the checks: a failing check leaves the test at once, and the directory
        // would then be in the way of the tests that follow.
        QVERIFY(QDir().rmdir(file));
        QVERIFY(seen.seen);
        QVERIFY2(seen.text.contains(QDir::toNativeSeparators(file)), qPrintable(seen.text));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QVERIFY(!form.core().saveFailure().isEmpty());
    }

    void aStopEndsTheProgramWhileTheSaveFailureIsShown() {
        // A session's end or SIGTERM comes while "E&xit" shows that the settings cannot be
        // saved: the box must not keep the program from ending.
        const QString file = SettingsStore::Location("Kudorix");
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QSignalSpy unloaded(&form.windows(), &ProgramWindows::ended);
        bool stoppedWhileShown = false;
        QTimer stop;
        stop.setInterval(20);
        connect(&stop, &QTimer::timeout, this, [&] {
            // The click on "ExitButton" further down is held up by the box, so this runs every 20
            // ms inside the box's event loop until it finds the box by its name.
            QWidget *box = QApplication::activeModalWidget();
            if (!box || box->objectName() != "SaveFailed")
                return;
            // Stopped first, so that a further tick cannot ask for the end a second time.
            stop.stop();
            stoppedWhileShown = true;
            form.windows().EndWithSession();
        });
        stop.start();
        // Should the stop leave the box open, it is answered late, so the test ends and fails.
        test::BoxSeen late;
        QTimer answerLate; // goes with this test, so it never answers another's box
        answerLate.setSingleShot(true);
        connect(&answerLate, &QTimer::timeout, this, [&late] { test::AnswerNextBox(&late); });
        answerLate.start(10000);
        QElapsedTimer clock;
        clock.start();
        form->findChild<QPushButton *>("ExitButton")->click();
        QVERIFY(QDir().rmdir(file));
        QVERIFY(stoppedWhileShown);
        // Two signs that the box closed by itself: the late answer was never used, and the click
        // returned within the ten seconds.
        QVERIFY2(!late.seen && clock.elapsed() < 10000, "the box stayed open after the stop");
        // "E&xit" and the session's stop both ask for the end here, yet it is announced once.
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!form.tray()->isShown());
    }

    void exitWritesTheWholeSection() {
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QSignalSpy unloaded(&form.windows(), &ProgramWindows::ended);
        form->findChild<QAction *>("ExitMenu")->trigger();
        // Not waited for: when trigger() returns, the program has already ended and its settings
        // are in the store.
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!form.tray()->isShown());
        // Every key but a voice name, never chosen here.
        for (const QString &key :
             SettingKeyNames(MainSettingKeys()) + QStringList{"RememberedComp1"}) {
            if (key != "CurrentVoiceName")
                QVERIFY2(stored(key) != "<missing>", qPrintable(key));
        }
        QCOMPARE(stored("AppPath"), QStringLiteral("/opt/kudora-test"));
        QCOMPARE(stored("Sex"), QStringLiteral("B")); // the first pick made an empty code "B"
        // Empty but written; a missing key would read "<missing>".
        QCOMPARE(stored("Restriction"), QString());
    }

    void aSessionCheckpointSavesAndGoesOn() {
        // A session manager's save request comes at checkpoints and at a logout that may still
        // be cancelled: the program saves as at its end, and runs on.
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QSignalSpy unloaded(&form.windows(), &ProgramWindows::ended);
        form.windows().SaveWithoutEnding();
        QVERIFY(form.core().saveFailure().isEmpty());
        QVERIFY(stored("RememberedComp1") != "<missing>");
        // Nothing was stored before, so 10 is the program's own default: a save writes settings
        // the user never touched as well.
        QCOMPARE(stored("TimerMinutes"), QStringLiteral("10"));
        QCOMPARE(unloaded.count(), 0);
        QVERIFY(form->isVisible());
        QVERIFY(form.tray()->isShown());
    }

    void closeBoxBehavesLikeExit() {
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QSignalSpy unloaded(&form.windows(), &ProgramWindows::ended);
        // The window's close box has to end the program like "E&xit" and not put it away in the
        // notification area, although there is one here.
        form->close();
        QCOMPARE(unloaded.count(), 1);
        QCOMPARE(stored("TimerMinutes"), QStringLiteral("10"));
    }

    void brokenDatabaseStillRuns() {
        auto form = makeForm(true, m_env.filePath("missing.va"));
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(form->complimentBox()->isVisible());
        // The box is shown without waiting for a compliment and names the file that could not be
        // opened, so the user sees why there is nothing to pick.
        QVERIFY(form->complimentBox()->toPlainText().contains("missing.va"));
        QVERIFY(!form->findChild<QPushButton *>("Command1")->isEnabled());
        form->TellMeNow(); // nothing to pick from, nothing breaks
    }
};

// The windows need a full QApplication, which this main creates before the tests run.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
