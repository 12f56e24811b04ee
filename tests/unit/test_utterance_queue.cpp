// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The queue of texts to speak, with no speech service: the test plays the engine.
#include "speech/UtteranceQueue.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace kudora;

class TestUtteranceQueue : public QObject {
    Q_OBJECT

    // What the queue sent so far, as "text@voice".
    static QStringList sent(const QSignalSpy &spy) {
        QStringList out;
        for (const auto &args : spy)
            out << args.at(0).toString() + u'@' + QString::number(args.at(1).toInt());
        return out;
    }

    // The engine says each text to its end, until nothing is left.
    static void finishAll(UtteranceQueue &queue) {
        for (int i = 0; i < 100 && !queue.isIdle(); ++i)
            queue.EngineStateChanged(QTextToSpeech::Ready);
    }

private slots:
    void textsGoOneAtATimeInTheirOrderWithTheirVoices() {
        UtteranceQueue queue;
        QSignalSpy spy(&queue, &UtteranceQueue::sendText);
        QSignalSpy finished(&queue, &UtteranceQueue::finishedText);
        // The engine is ready before anything was said: nothing has finished.
        queue.EngineStateChanged(QTextToSpeech::Ready);
        QCOMPARE(finished.count(), 0);
        QVERIFY(queue.isIdle());

        queue.Add("first", 2);
        queue.Add("second", 5);
        queue.Add("third", 0);
        QCOMPARE(sent(spy), QStringList({"first@2"}));
        QVERIFY(!queue.isIdle());
        queue.EngineStateChanged(QTextToSpeech::Speaking);
        QCOMPARE(spy.count(), 1);
        queue.EngineStateChanged(QTextToSpeech::Ready);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(sent(spy), QStringList({"first@2", "second@5"}));
        finishAll(queue);
        QCOMPARE(sent(spy), QStringList({"first@2", "second@5", "third@0"}));
        QCOMPARE(finished.count(), 3);
        QCOMPARE(queue.stallCount(), 0);
    }

    void atMostTenWaitBehindTheTextBeingSaid() {
        UtteranceQueue queue;
        QSignalSpy spy(&queue, &UtteranceQueue::sendText);
        QStringList expected;
        for (int i = 1; i <= 11; ++i) {
            queue.Add(QString::number(i), 1);
            expected << QString::number(i) + "@1";
        }
        queue.Add("dropped", 1);
        // One said to its end leaves room for one more.
        queue.EngineStateChanged(QTextToSpeech::Ready);
        queue.Add("kept", 1);
        queue.Add("dropped too", 1);
        finishAll(queue);
        QCOMPARE(sent(spy), expected << "kept@1");
    }

    void aTextTheEngineNeverFinishesGivesWayToTheNext_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "Hi";
        // Its time grows with its length: a long compliment is not taken for a stall.
        QTest::newRow("long") << QString(40, u'a');
    }
    void aTextTheEngineNeverFinishesGivesWayToTheNext() {
        QFETCH(QString, text);
        constexpr int kBaseMs = 200;
        constexpr int kPerCharacterMs = 20;
        UtteranceQueue queue;
        queue.setTextTimeLimit(kBaseMs, kPerCharacterMs);
        QSignalSpy spy(&queue, &UtteranceQueue::sendText);
        QSignalSpy finished(&queue, &UtteranceQueue::finishedText);
        QElapsedTimer timer;
        timer.start();
        queue.Add(text, 3);
        queue.Add("next", 4);
        QVERIFY(QTest::qWaitFor([&] { return spy.count() == 2; }, 10000));
        const int allowed = kBaseMs + kPerCharacterMs * int(text.size());
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(timer.elapsed() >= allowed * 9 / 10, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(sent(spy).last(), QStringLiteral("next@4"));
        QCOMPARE(queue.stallCount(), 1);
        QCOMPARE(finished.count(), 0);
        // The next one stalls as well: counted, and speaking ends.
        QVERIFY(QTest::qWaitFor([&] { return queue.isIdle(); }, 10000));
        QCOMPARE(queue.stallCount(), 2);
        QCOMPARE(spy.count(), 2);
    }

    void anErrorDropsWhatWaits() {
        UtteranceQueue queue;
        queue.setTextTimeLimit(50, 0);
        QSignalSpy spy(&queue, &UtteranceQueue::sendText);
        QSignalSpy finished(&queue, &UtteranceQueue::finishedText);
        queue.Add("a", 1);
        queue.Add("b", 1);
        queue.Add("c", 1);
        queue.EngineStateChanged(QTextToSpeech::Error);
        QVERIFY(queue.isIdle());
        QCOMPARE(finished.count(), 0);
        // Nor does the watchdog send what was dropped.
        QTest::qWait(150);
        QCOMPARE(sent(spy), QStringList({"a@1"}));
        QCOMPARE(queue.stallCount(), 0);
        // The next text tries afresh.
        queue.Add("d", 2);
        QCOMPARE(sent(spy), QStringList({"a@1", "d@2"}));
    }
};

QTEST_MAIN(TestUtteranceQueue)
#include "test_utterance_queue.moc"
