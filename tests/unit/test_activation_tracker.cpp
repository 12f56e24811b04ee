// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the main window's getting the focus counts as an Activate, fed the focus changes the
// application would report.
#include "kudorix/ui/ActivationTracker.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace kudora;

class TestActivationTracker : public QObject {
    Q_OBJECT

private slots:
    void focusChanges_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("activations");
        // expect: the program brings the window forward; main, dialog, box, other: the focus
        // goes there (other: another program's window of ours, such as a menu); none: nowhere.
        QTest::newRow("brought forward") << "expect main" << 1;
        QTest::newRow("the user switches in") << "other main" << 0;
        QTest::newRow("a dialog hands it back") << "dialog main" << 1;
        QTest::newRow("a message box does not") << "box main" << 0;
        QTest::newRow("refused, then the user switches in") << "expect other main" << 0;
        QTest::newRow("through nowhere, still expected") << "expect none main" << 1;
        QTest::newRow("dialog, nowhere, main") << "dialog none main" << 0;
        QTest::newRow("one expectation, one Activate") << "expect main other main" << 1;
        QTest::newRow("twice brought forward") << "expect main other expect main" << 2;
    }
    void focusChanges() {
        QFETCH(QString, steps);
        QFETCH(int, activations);
        QWindow main, dialog, box, other;
        ActivationTracker tracker([&] { return &main; }, [&](QWindow *w) { return w == &dialog; });
        QSignalSpy activated(&tracker, &ActivationTracker::activated);
        const QHash<QString, QWindow *> windows{{"main", &main},
                                                {"dialog", &dialog},
                                                {"box", &box},
                                                {"other", &other},
                                                {"none", nullptr}};
        for (const QString &step : steps.split(' ')) {
            if (step == "expect")
                tracker.Expect();
            else
                tracker.FocusChanged(windows.value(step));
        }
        QCOMPARE(activated.count(), activations);
    }

    // A compositor that never hands the focus over must not keep the window from its Activate
    // (the first compliment, the timer); a window hidden again meanwhile was not brought
    // forward.
    void anExpectationRunsOut_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("activations");
        QTest::newRow("shown") << true << 1;
        QTest::newRow("hidden again") << false << 0;
    }
    void anExpectationRunsOut() {
        QFETCH(bool, shown);
        QFETCH(int, activations);
        QWindow main;
        main.resize(40, 30);
        if (shown)
            main.show();
        ActivationTracker tracker([&] { return &main; }, [](QWindow *) { return false; }, 50);
        QSignalSpy activated(&tracker, &ActivationTracker::activated);
        tracker.Expect();
        QVERIFY(tracker.expecting());
        QTRY_VERIFY(!tracker.expecting());
        QCOMPARE(activated.count(), activations);
        if (activations)
            QCOMPARE(activated.first().first().toBool(), false);
        // The focus coming late is no second Activate.
        tracker.FocusChanged(&main);
        QCOMPARE(activated.count(), activations);
    }

    void aDialogAlreadyGoneHandsNothingBack() {
        QWindow main;
        auto *dialog = new QWindow;
        ActivationTracker tracker([&] { return &main; }, [&](QWindow *w) { return w == dialog; });
        QSignalSpy activated(&tracker, &ActivationTracker::activated);
        tracker.FocusChanged(dialog);
        delete dialog;
        tracker.FocusChanged(&main);
        QCOMPARE(activated.count(), 0);
    }
};

QTEST_MAIN(TestActivationTracker)
#include "test_activation_tracker.moc"
