// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop notification of a compliment, against a notification service on the session bus.
#include "FreedesktopNotifier.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace kudora;

class TestNotifier : public QObject {
    Q_OBJECT

    // Starts the service, answering Notify after `delayMs`; its stdout says what it did.
    static bool startService(QProcess &service, int delayMs) {
        service.start(SLOW_NOTIFICATIONS, {QString::number(delayMs)});
        return service.waitForReadyRead(10000) && service.readLine() == "ready\n";
    }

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
        QProcess service;
        QVERIFY(startService(service, delayMs));
        FreedesktopNotifier notifier("kudorix");
        QSignalSpy failed(&notifier, &ComplimentNotifier::failed);
        notifier.Show("You light up a room.");
        QByteArray said;
        if (inTime) {
            QTRY_VERIFY(notifier.shownId() != 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 6000);
            QCOMPARE(notifier.shownId(), 0u);
            QTRY_VERIFY_WITH_TIMEOUT((said += service.readAll()).contains("closed 1\n"), 5000);
        }
        QTest::qWait(200);
        said += service.readAll();
        QCOMPARE(failed.count(), inTime ? 0 : 1);
        QCOMPARE(said.contains("closed"), !inTime);
        service.kill();
        service.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestNotifier)
#include "test_notifier.moc"
