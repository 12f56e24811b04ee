// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard meet in the main program's windows.
#include "kudorix/ui/AboutBox.h"
#include "kudorix/ui/Announcer.h"
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/PreferencesDialog.h"
#include "kudorix/ui/RestrictionDialog.h"
#include "platform/TrayHost.h"
#include "support/ProgramUnderTest.h"
#include "support/TabWalk.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace kudora;

namespace {

// Drives the program's real windows and checks what assistive technology and the keyboard get from
// them: accessible names, tab order, announcements and menu commands. Tests with a row per window
// turn a Window value into a widget through windowOf(), and controls() gathers what must have a
// name. Each test builds its own program with makeProgram() and waits for it to come up before
// sending keys. Announcements are read through a signal spy and said(), which also looks at what
// the accessibility interface reports.
enum class Window { Main, Restriction, Preferences, About };

// ShowAbout() runs before aboutBox() is asked for; the other windows are handed out without being
// shown, so the caller has to show them.
QWidget *windowOf(test::ProgramUnderTest &program, Window which) {
    switch (which) {
    case Window::Main:
        return program.get();
    case Window::Restriction:
        return program->restrictionDialog();
    case Window::Preferences:
        return program->preferences();
    case Window::About:
        program->ShowAbout();
        return program->aboutBox();
    }
    // Reached just by a value outside the enum, as each case returns.
    return nullptr;
}

// What a screen reader would call the widget.
QString accessibleName(QWidget *widget) {
    // A widget without an accessibility interface gives an empty name, which the name test then
    // counts as missing.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The controls a user meets: all that take the focus, and the pictures.
QList<QWidget *> controls(QWidget *window) {
    // Disabled controls are listed too, since nothing here asks whether a widget is enabled.
    QList<QWidget *> found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // isVisibleTo() tells whether the widget would show along with its window, so pages and
        // parts hidden on purpose are left out. findChildren() also goes down into dialogs owned
        // by the window; the comparison of window() keeps those out.
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        const auto *label = qobject_cast<QLabel *>(widget);
        const bool picture = label && !label->pixmap().isNull();
        // TabFocus is one bit of StrongFocus and WheelFocus, so testing the bit covers those
        // policies as well and leaves out controls that take the focus by click alone.
        if (picture || widget->focusPolicy() & Qt::TabFocus)
            found << widget;
    }
    return found;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // The options carry a bare pointer to the host, so the test object owns it and it outlives the
    // program. A further makeProgram() call replaces the host, so the program before it must be
    // gone by then.
    std::unique_ptr<FixedTrayHost> m_host;
    test::ProgramUnderTest makeProgram() {
        KudorixOptions options = test::ProgramUnderTest::Options();
        m_host = std::make_unique<FixedTrayHost>(true);
        options.trayHost = m_host.get();
        return test::ProgramUnderTest(options);
    }

    // What the program has announced so far, oldest first; and checks that a screen reader
    // is told it as a notification that shows.
    static QStringList said(const QSignalSpy &spy, Announcer *announcer) {
        // A failed check shows up as one more entry at the end, which upsets a comparison of the
        // size or of the last text. With nothing announced yet the interface is not looked at.
        // isHidden() speaks of the announcer itself and not of a hidden window around it, so the
        // check still holds when the program has gone into the notification area.
        QStringList texts;
        for (const QList<QVariant> &arguments : spy)
            texts << arguments.at(0).toString();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(announcer);
        if (!texts.isEmpty() &&
            (face->role() != QAccessible::Notification ||
             face->text(QAccessible::Name) != texts.last() || announcer->isHidden()))
            texts << QStringLiteral("(not told to the screen reader)");
        return texts;
    }

private slots:
    // Runs before each test and each data row, so that no row starts with settings an earlier
    // program stored.
    void init() { m_env.clearSettings(); }

    void everyControlHasAName_data() {
        QTest::addColumn<Window>("window");
        QTest::newRow("main window") << Window::Main;
        QTest::newRow("restriction dialog") << Window::Restriction;
        QTest::newRow("preferences") << Window::Preferences;
        QTest::newRow("about box") << Window::About;
    }
    void everyControlHasAName() {
        QFETCH(Window, window);
        auto program = makeProgram();
        QVERIFY(QTest::qWaitForWindowActive(program.get()));
        QTRY_VERIFY(program->complimentBox()->isVisible());
        QWidget *shown = windowOf(program, window);
        shown->show();
        const QList<QWidget *> found = controls(shown);
        // Without this an empty list would pass the loop below with nothing checked.
        QVERIFY(found.size() >= 2);
        // A name made of spaces alone counts as none. On a failure the message gives the widget's
        // object name.
        for (QWidget *widget : found)
            QVERIFY2(!accessibleName(widget).trimmed().isEmpty(), qPrintable(widget->objectName()));
        QCOMPARE(accessibleName(program->complimentBox()), QStringLiteral("Compliment"));
    }

    void tabReachesEveryControlInOrder_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("main window")
            << Window::Main
            << QStringList{"Command1", "ExitButton", "Text1", "cmdMinimize", "cmdSettings"};
        // The radio group is one stop, at its checked button. Without a speech service the
        // voice list is disabled and out of the walk.
        QTest::newRow("restriction dialog")
            << Window::Restriction << QStringList{"optBoth", "DBCombo1", "cmdOK"};
        QTest::newRow("preferences")
            << Window::Preferences
            << QStringList{"chkStartup",  "chkMinimized",      "chkTimer",  "txtTime",
                           "chkUseVoice", "chkWaitFullScreen", "chkNotify", "btnOK",
                           "btnFont",     "btnCancel"};
    }
    void tabReachesEveryControlInOrder() {
        QFETCH(Window, window);
        QFETCH(QStringList, order);
        auto program = makeProgram();
        QVERIFY(QTest::qWaitForWindowActive(program.get()));
        QTRY_VERIFY(program->complimentBox()->isVisible());
        QWidget *shown = windowOf(program, window);
        if (shown != program.get()) {
            shown->show();
            // activateWindow() is a request to the window system, which may answer late;
            // setActiveWindow() makes Qt itself treat the window as active, which the focus needs
            // in order to move there.
            shown->activateWindow();
            QApplication::setActiveWindow(shown);
        }
        QWidget *first = shown->findChild<QWidget *>(order.first());
        QVERIFY(first);
        // One more stop than the row lists is expected, and it must be the first again. For the
        // restriction dialog that is optBoth, DBCombo1, cmdOK, optBoth, so a control missing from
        // the row would show up too.
        QCOMPARE(test::TabWalk(first, int(order.size())), order + QStringList{order.first()});
    }

    void radioGroupTakesTheFocusOnItsCheckedButton() {
        auto program = makeProgram();
        QVERIFY(QTest::qWaitForWindowActive(program.get()));
        QTRY_VERIFY(program->complimentBox()->isVisible());
        RestrictionDialog *dialog = program->restrictionDialog();
        // Chosen before the dialog shows, so the checked button is another one than the optBoth
        // which tabReachesEveryControlInOrder() starts from.
        dialog->selectGender(Gender::Female);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        // Starting at the last stop, Tab wraps round to the radio group from one side, and three
        // steps back reach it from the other. Both ways must land on the checked button. The focus
        // widget is asked for anew at each key, because the key before has moved it.
        dialog->findChild<QWidget *>("cmdOK")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optFemale"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("DBCombo1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optFemale"));
    }

    // Each way a compliment comes is announced, whatever has the focus.
    void everyNewComplimentIsAnnounced() {
        auto program = makeProgram();
        // Attached before the event loop first runs, so the announcement made at the start is not
        // missed.
        QSignalSpy spy(program->announcer(), &Announcer::announced);
        QVERIFY(QTest::qWaitForWindowActive(program.get()));
        QTRY_COMPARE(said(spy, program->announcer()).size(), 1); // the first, at start
        QCOMPARE(said(spy, program->announcer()).last(), program->complimentBox()->toPlainText());

        program->complimentBox()->setFocus();
        QTest::keyClick(program->complimentBox(), Qt::Key_Return); // Tell Me Now
        QTRY_COMPARE(said(spy, program->announcer()).size(), 2);
        QCOMPARE(said(spy, program->announcer()).last(), program->complimentBox()->toPlainText());

        program.timed().SetOn(true);
        QTRY_VERIFY(program.timed().running());
        // Calls the tick by hand instead of waiting for it; the ten together must bring one more
        // announcement.
        for (int minute = 0; minute < 10; ++minute)
            program.timed().Tick();
        QTRY_COMPARE(said(spy, program->announcer()).size(), 3);
        QCOMPARE(said(spy, program->announcer()).last(), program->complimentBox()->toPlainText());

        // The restriction dialog hands the window back with a new compliment.
        QTimer::singleShot(0, program->restrictionDialog(),
                           [&] { program->restrictionDialog()->close(); });
        // The closing is queued ahead of the click: a zero timer fires in the next event loop that
        // runs, so a dialog that holds up the click until it is closed gets closed all the same.
        program->findChild<QPushButton *>("cmdSettings")->click();
        QTRY_COMPARE(said(spy, program->announcer()).size(), 4);
        QCOMPARE(said(spy, program->announcer()).last(), program->complimentBox()->toPlainText());
    }

    void goingIntoTheNotificationAreaSaysWhere() {
        auto program = makeProgram();
        QSignalSpy spy(program->announcer(), &Announcer::announced);
        QVERIFY(QTest::qWaitForWindowActive(program.get()));
        QTRY_COMPARE(said(spy, program->announcer()).size(), 1);
        // Alt+M goes to whichever widget has the focus, as a user's key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(program->isHidden());
        QVERIFY2(said(spy, program->announcer()).last().contains("notification area"),
                 qPrintable(said(spy, program->announcer()).last()));
    }

    // The icon's timer commands, from the window's own menu.
    void timerAndPauseAreInTheWindowsMenu() {
        auto program = makeProgram();
        QVERIFY(QTest::qWaitForWindowActive(program.get()));
        auto *timer = program->findChild<QAction *>("mnuTimer");
        auto *pause = program->findChild<QMenu *>("mnuPause");
        QVERIFY(timer && pause);
        // Makes sure there is a second menu before at(1) takes it. Finding the actions by name
        // does not show where they sit, so the menu's own list is searched for them.
        QVERIFY(program->menuBar()->actions().size() >= 2);
        QMenu *options = program->menuBar()->actions().at(1)->menu();
        QVERIFY(options->actions().contains(timer));
        QVERIFY(options->actions().contains(pause->menuAction()));

        // The menus are not opened here, so the signal that comes before opening is sent by hand
        // to bring check marks and enabled states up to date. The same goes for the pause menu
        // below.
        emit options->aboutToShow();
        QVERIFY(!timer->isChecked());
        QVERIFY(!pause->actions().at(0)->isEnabled()); // nothing to pause
        timer->trigger();
        QVERIFY(program.timed().on());
        emit pause->aboutToShow();
        QVERIFY(timer->isChecked());
        pause->actions().at(0)->trigger(); // for an hour
        QVERIFY(program.timed().paused());
        emit pause->aboutToShow();
        QVERIFY(pause->actions().at(2)->isEnabled());
        pause->actions().at(2)->trigger(); // resume
        QVERIFY(!program.timed().paused());
        timer->trigger();
        QVERIFY(!program.timed().on());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
