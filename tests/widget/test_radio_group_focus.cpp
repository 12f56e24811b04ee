// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RadioGroupFocus.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace kudora;

// Walks the keyboard focus through a window with a line edit, a group of three radio buttons and
// another line edit, first with Tab and then back. The group must be a single stop on the way,
// entered on its checked option from either side. Every data row describes how the buttons are
// prepared, as words that the test looks for in the text, and gives the option expected in each
// direction. Form builds the window anew for every row.
class TestRadioGroupFocus : public QObject {
    Q_OBJECT

    // A box before and after three options, one focus chain in that order.
    struct Form {
        QWidget window;
        QLineEdit *before = new QLineEdit(&window);
        QWidget *group = new QWidget(&window);
        QRadioButton *options[3];
        QLineEdit *after = nullptr;
        Form() {
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(before);
            auto *inner = new QVBoxLayout(group);
            for (QRadioButton *&option : options) {
                option = new QRadioButton(QStringLiteral("option"), group);
                inner->addWidget(option);
            }
            layout->addWidget(group);
            // Created last on purpose: Qt's focus chain follows the order in which widgets are
            // created, so making it beside before would put it ahead of the options.
            after = new QLineEdit(&window);
            layout->addWidget(after);
        }
        int focused() const {
            for (int i = 0; i < 3; ++i)
                if (options[i]->hasFocus())
                    return i;
            // No option has the focus, which is how a skipped group shows up in a comparison with
            // 0, 1 or 2.
            return -1;
        }
    };

private slots:
    void tabAndBacktabEnterOnTheCheckedOption_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("byTab");
        QTest::addColumn<int>("byBacktab");
        QTest::newRow("middle checked") << "check 1" << 1 << 1;
        QTest::newRow("last checked") << "check 2" << 2 << 2;
        QTest::newRow("checked after the install") << "check 0, install, check 2" << 2 << 2;
        QTest::newRow("another chosen with an arrow key") << "check 0, Down" << 1 << 1;
        QTest::newRow("exclusive button group") << "button group, check 2" << 2 << 2;
        // No checked option that can take the focus: the group is entered as Qt enters it, on
        // the first option, then on the one focused last; never skipped.
        QTest::newRow("none checked") << "" << 0 << 0;
        QTest::newRow("checked one off") << "check 1, disable 1" << 0 << 0;
    }
    void tabAndBacktabEnterOnTheCheckedOption() {
        QFETCH(QString, setup);
        QFETCH(int, byTab);
        QFETCH(int, byBacktab);
        Form f;
        if (setup.startsWith("button group")) {
            auto *group = new QButtonGroup(f.group);
            for (QRadioButton *option : f.options)
                group->addButton(option);
        }
        if (setup.contains("check 0"))
            f.options[0]->setChecked(true);
        if (setup.contains("check 1"))
            f.options[1]->setChecked(true);
        // "check 0, install, check 2" also contains "check 2", so that row is kept out here and
        // checks its option after Install(), to show that the checked option is looked up later
        // than that.
        if (!setup.contains("install") && setup.contains("check 2"))
            f.options[2]->setChecked(true);
        RadioGroupFocus::Install(&f.window);
        if (setup.contains("install, check 2"))
            f.options[2]->setChecked(true);
        if (setup.contains("disable 1"))
            f.options[1]->setEnabled(false);
        f.window.show();
        // Focus needs an active window; without it hasFocus() is false for every widget.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        if (setup.contains("Down")) {
            f.options[0]->setFocus(Qt::TabFocusReason);
            // An arrow key moves the focus and the check mark together, here from option 0 to
            // option 1.
            QTest::keyClick(f.options[0], Qt::Key_Down);
            QVERIFY(f.options[1]->isChecked());
        }

        // Starts the walk outside the group, also for the row that has just left the focus on an
        // option.
        f.before->setFocus();
        QTest::keyClick(f.before, Qt::Key_Tab);
        QCOMPARE(f.focused(), byTab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(f.after->hasFocus()); // one stop for the whole group
        // Qt takes Tab with Shift as Backtab.
        QTest::keyClick(f.after, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(f.focused(), byBacktab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(f.before->hasFocus());
    }
};

QTEST_MAIN(TestRadioGroupFocus)
#include "test_radio_group_focus.moc"
