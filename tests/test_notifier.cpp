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
    void aServiceThatAnswersInTimeShowsIt() {
        QProcess service;
        QVERIFY(startService(service, 0));
        FreedesktopNotifier notifier("kudorix");
        QSignalSpy failed(&notifier, &ComplimentNotifier::failed);
        notifier.Show("You light up a room.");
        QTRY_VERIFY(notifier.shownId() != 0);
        QCOMPARE(failed.count(), 0);
        service.kill();
        service.waitForFinished();
    }

    void aLateAnswerTakesTheNotificationBack() {
        // The program gave up after 5 s and showed the compliment in its window; the service
        // then showed it too: it is taken back, so it does not come twice.
        QProcess service;
        QVERIFY(startService(service, 6500));
        FreedesktopNotifier notifier("kudorix");
        QSignalSpy failed(&notifier, &ComplimentNotifier::failed);
        notifier.Show("You light up a room.");
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 6000);
        QCOMPARE(notifier.shownId(), 0u);
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += service.readAll()).contains("closed 1\n"), 5000);
        QCOMPARE(failed.count(), 1);
        service.kill();
        service.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestNotifier)
#include "test_notifier.moc"
