// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speech against the real service (speech-dispatcher with espeak-ng), or, with
// KUDORA_EXPECT_SILENT set, with no service at all.
#include "speech-ui/SpeechAboutDialog.h"
#include "speech/EspeakVoiceData.h"
#include "speech/Speech.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace kudora;

class TestSpeech : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    bool m_silent = qEnvironmentVariableIsSet("KUDORA_EXPECT_SILENT");

    // Waits until everything queued has been said.
    static bool waitIdle(Speech &speech, int ms = 30000) {
        return QTest::qWaitFor([&] { return speech.isIdle(); }, ms);
    }

private slots:
    void initTestCase() {
        if (m_silent) {
            // Nothing may start a service behind the test's back.
            QDir().mkpath(m_env.filePath("config/speech-dispatcher"));
            QFile conf(m_env.filePath("config/speech-dispatcher/speechd.conf"));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write("DisableAutoSpawn\n");
        }
    }

    void silentWithoutAService() {
        if (!m_silent)
            QSKIP("runs as test_speech_silent");
        QElapsedTimer timer;
        timer.start();
        Speech speech;
        // Asked before the engine has answered: dropped with a reason when it never does.
        speech.SpeakText("Nobody will hear this either.");
        speech.WaitUntilStarted();
        QVERIFY2(timer.elapsed() < 10000, "starting without a service must not hang");
        QVERIFY(!speech.isAvailable());
        QVERIFY(!speech.isStarting());
        QVERIFY(!speech.unavailableReason().isEmpty());
        QCOMPARE(speech.VoiceCount(), 0);
        QCOMPARE(speech.FindVoice("Mfg=Microsoft;Gender=1"), 0);
        speech.SetActiveVoice(0);
        speech.SetActiveVoice(7); // a stored voice beyond the list
        QCOMPARE(speech.ActiveVoice(), 0);
        speech.SpeakText("Nobody will hear this.");
        QVERIFY(speech.isIdle());
        QVERIFY(EngineAboutText(speech).contains(speech.unavailableReason()));
        QVERIFY2(speech.unavailableReason().contains("could not be spoken") ||
                     speech.unavailableReason().contains("could not be reached"),
                 qPrintable(speech.unavailableReason()));
    }

    void noEngineAtAll() {
        Speech speech(nullptr, "none");
        QVERIFY(!speech.isAvailable());
        QCOMPARE(speech.VoiceCount(), 0);
        speech.SpeakText("silence");
        QVERIFY(speech.isIdle());
    }

    void voicesAreListed() {
        if (m_silent)
            QSKIP("needs the service");
        Speech speech;
        // The engine starts in the background: nobody waits for the service.
        QVERIFY(speech.isStarting());
        QCOMPARE(speech.VoiceCount(), 0);
        QSignalSpy ready(&speech, &Speech::voicesReady);
        speech.WaitUntilStarted();
        QCOMPARE(ready.count(), 1);
        QVERIFY2(speech.isAvailable(), qPrintable(speech.unavailableReason()));
        QVERIFY(speech.VoiceCount() > 0);
        QCOMPARE(speech.engineName(), QStringLiteral("speechd"));
        QVERIFY(!speech.VoiceName(1).isEmpty());
        // Numbering is stable: a second instance lists the same voices in the same order.
        Speech again;
        again.WaitUntilStarted();
        QCOMPARE(again.VoiceCount(), speech.VoiceCount());
        QCOMPARE(again.VoiceName(speech.VoiceCount()), speech.VoiceName(speech.VoiceCount()));
    }

    void startUpDescriptionFindsAFemaleVoice() {
        if (m_silent)
            QSKIP("needs the service");
        Speech speech;
        speech.WaitUntilStarted();
        const EspeakVoiceData genders;
        bool offersFemale = false;
        for (int i = 1; i <= speech.VoiceCount(); ++i)
            offersFemale |= genders.GenderOf(speech.VoiceName(i)) == 1;
        const int found = speech.FindVoice("Mfg=Microsoft;Gender=1");
        QVERIFY(found >= 1 && found <= speech.VoiceCount());
        if (offersFemale)
            QVERIFY2(genders.GenderOf(speech.VoiceName(found)) == 1,
                     qPrintable(speech.VoiceName(found)));
        speech.SetActiveVoice(found);
        QCOMPARE(speech.ActiveVoice(), found);
    }

    void startUpVoiceFitsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        // speech-dispatcher lists "English (Caribbean)" first for en_US; its first female
        // voice used to be the start-up voice of every English user.
        QTest::newRow("en_US") << "en_US"
                               << "English (America)+";
        QTest::newRow("en_GB") << "en_GB"
                               << "English (Great Britain)+";
        QTest::newRow("no language: English") << "C"
                                              << "English (America)+";
    }
    void startUpVoiceFitsTheLocale() {
        if (m_silent)
            QSKIP("needs the service");
        QFETCH(QString, locale);
        QFETCH(QString, language);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        Speech speech;
        speech.WaitUntilStarted();
        QLocale::setDefault(before);
        speech.SelectStartupVoice();
        const QString name = speech.VoiceName(speech.ActiveVoice());
        QVERIFY2(name.startsWith(language), qPrintable(name));
        QCOMPARE(EspeakVoiceData().GenderOf(name), 1);
        // The first position, a new user's stored voice, is the territory's own voice too.
        QCOMPARE(speech.VoiceName(1), language.chopped(1));
    }

    void aStoredVoiceIsFoundByItsName() {
        if (m_silent)
            QSKIP("needs the service");
        Speech speech;
        // Asked while starting, as the saver does: carried out once the voices are known.
        speech.SetStoredVoice(0, QStringLiteral("No Such Voice"));
        speech.WaitUntilStarted();
        QVERIFY(speech.VoiceCount() >= 5);
        QCOMPARE(speech.ActiveVoice(), 1);
        const QString fifth = speech.VoiceName(5);
        speech.SetStoredVoice(0, fifth);
        QCOMPARE(speech.ActiveVoice(), 5);
    }

    void choosingAVoiceChangesTheVoiceInUse() {
        if (m_silent)
            QSKIP("needs the service");
        Speech speech;
        speech.WaitUntilStarted();
        QVERIFY(speech.VoiceCount() >= 2);
        const int chosen = speech.VoiceCount() >= 3 ? 3 : 2;
        speech.SetActiveVoice(chosen);
        QCOMPARE(speech.ActiveVoice(), chosen);
        speech.SpeakText("Your patience is a gift.");
        QVERIFY(waitIdle(speech));
        QCOMPARE(speech.EngineVoiceName(), speech.VoiceName(chosen));
    }

    void whatIsAskedWhileStartingIsDoneInItsOrder() {
        if (m_silent)
            QSKIP("needs the service");
        Speech speech;
        QVERIFY(speech.isStarting());
        QSignalSpy finished(&speech, &Speech::finishedText);
        // The order of a program's start-up: the start-up voice, the stored voice of the voice
        // list, then the first compliment, all before the service has answered.
        speech.SelectStartupVoice();
        speech.SetActiveVoice(2);
        speech.SpeakText("You brighten every room.");
        speech.WaitUntilStarted();
        QVERIFY(speech.VoiceCount() >= 2);
        QCOMPARE(speech.ActiveVoice(), 2);
        QVERIFY(waitIdle(speech));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(speech.EngineVoiceName(), speech.VoiceName(2));
    }

    void speakingGoesBackToReadyAndIsNeverCutOff() {
        if (m_silent)
            QSKIP("needs the service");
        Speech speech;
        speech.WaitUntilStarted();
        QSignalSpy states(&speech, &Speech::stateChanged);
        QSignalSpy finished(&speech, &Speech::finishedText);
        speech.SpeakText("You make people feel welcome.");
        speech.SpeakText("And you are very good at it."); // queued, not cutting off the first
        QVERIFY(!speech.isIdle());
        QVERIFY(waitIdle(speech));
        QCOMPARE(finished.count(), 2);
        QList<int> seen;
        for (const auto &args : states)
            seen << args.at(0).toInt();
        QVERIFY(seen.contains(QTextToSpeech::Speaking));
        QCOMPARE(seen.last(), int(QTextToSpeech::Ready));
        QCOMPARE(speech.state(), QTextToSpeech::Ready);
    }

    void aServiceThatNeverFinishesDoesNotSilenceSpeech() {
        // A service that takes each text and never reports its end used to leave speech
        // silent for the rest of the run, with About Speech saying all was well.
        if (m_silent)
            QSKIP("runs as test_speech");
        const QString socket = m_env.filePath("stalled.sock");
        QProcess service;
        service.start(STALLED_SPEECHD, {socket});
        QVERIFY(service.waitForReadyRead(10000));
        const QByteArray previous = qgetenv("SPEECHD_ADDRESS");
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
        Speech speech;
        speech.WaitUntilStarted();
        qputenv("SPEECHD_ADDRESS", previous);
        if (previous.isEmpty())
            qunsetenv("SPEECHD_ADDRESS");
        QVERIFY2(speech.isAvailable(), qPrintable(speech.unavailableReason()));
        speech.setTextTimeLimit(300, 10);
        speech.SpeakText("You are a joy to work with.");
        speech.SpeakText("Your questions make everyone think.");
        speech.SpeakText("You finish what you start.");
        QVERIFY(waitIdle(speech, 15000));
        QCOMPARE(speech.stallCount(), 3);
        QVERIFY2(EngineAboutText(speech).contains("stopped answering 3 time"),
                 qPrintable(EngineAboutText(speech)));
        service.kill();
        service.waitForFinished();
    }

    static QStringList threads() {
        return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // The threads this process runs now.
    static int threadCount() { return int(threads().size()); }
    // Those of them that speak, with those they started.
    static int speechThreads() {
        int count = 0;
        for (const QString &task : threads()) {
            QFile name("/proc/self/task/" + task + "/comm");
            if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "speech")
                ++count;
        }
        return count;
    }

    void aServiceThatHangsUpIsAnErrorNotTheEnd() {
        // The speech thread writes to a service that has closed the connection (one that ended
        // while the program started): this test, which leaves SIGPIPE as it is, goes on.
        if (m_silent)
            QSKIP("runs as test_speech");
        const QString socket = m_env.filePath("hang-up.sock");
        QProcess service;
        service.start(STALLED_SPEECHD, {socket, "--hang-up"});
        QVERIFY(service.waitForReadyRead(10000));
        const QByteArray previous = qgetenv("SPEECHD_ADDRESS");
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
        Speech speech;
        speech.SpeakText("You keep going when it gets hard.");
        speech.WaitUntilStarted();
        qputenv("SPEECHD_ADDRESS", previous);
        if (previous.isEmpty())
            qunsetenv("SPEECHD_ADDRESS");
        QVERIFY(!speech.isAvailable());
        QVERIFY(!speech.unavailableReason().isEmpty());
        service.kill();
        service.waitForFinished();
    }

    void endingWhileTheServiceIsSlowToAnswer() {
        // The program ends while the service is still starting: nothing waits for it, and
        // nothing is left behind (the sanitizer build checks leaks and freed memory at exit).
        if (m_silent)
            QSKIP("runs as test_speech");
        const QString socket = m_env.filePath("slow.sock");
        QProcess service;
        service.start(STALLED_SPEECHD, {socket, "--slow", "1500"});
        QVERIFY(service.waitForReadyRead(10000));
        const QByteArray previous = qgetenv("SPEECHD_ADDRESS");
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 3; ++i) {
            Speech speech;
            QVERIFY(speech.isStarting());
            speech.SpeakText("Never heard.");
        }
        QVERIFY(timer.elapsed() < 1500);
        qputenv("SPEECHD_ADDRESS", previous);
        if (previous.isEmpty())
            qunsetenv("SPEECHD_ADDRESS");
        // The threads end with the service's answers.
        QTRY_COMPARE_WITH_TIMEOUT(speechThreads(), 0, 30000);
        service.kill();
        service.waitForFinished();
    }

    void aVoiceChosenWhileStartingOutlastsTheStartsTimeLimit() {
        // A service that answers only after the start's time has run out: the texts asked for
        // meanwhile are dropped, but the voice chosen speaks from the answer on, not the
        // engine's own.
        if (m_silent)
            QSKIP("runs as test_speech");
        const QString socket = m_env.filePath("late.sock");
        QProcess service;
        service.start(STALLED_SPEECHD, {socket, "--slow", "1500"});
        QVERIFY(service.waitForReadyRead(10000));
        const QByteArray previous = qgetenv("SPEECHD_ADDRESS");
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
        Speech speech;
        speech.setStartTimeLimit(100);
        QSignalSpy ready(&speech, &Speech::voicesReady);
        speech.SelectStartupVoice();
        speech.SetStoredVoice(1, QStringLiteral("Beta"));
        speech.SpeakText("You are a calm voice in a busy room.");
        QVERIFY(ready.wait(10000)); // the time limit
        QVERIFY(!speech.isAvailable());
        QVERIFY(speech.isIdle());
        QVERIFY2(speech.unavailableReason().contains("1 compliment"),
                 qPrintable(speech.unavailableReason()));
        QVERIFY(ready.wait(10000)); // the late answer
        qputenv("SPEECHD_ADDRESS", previous);
        if (previous.isEmpty())
            qunsetenv("SPEECHD_ADDRESS");
        QVERIFY2(speech.isAvailable(), qPrintable(speech.unavailableReason()));
        QCOMPARE(speech.VoiceName(speech.ActiveVoice()), QStringLiteral("Beta"));
        // Chosen after the answer: at once.
        speech.SetStoredVoice(0, QStringLiteral("Alpha"));
        QCOMPARE(speech.VoiceName(speech.ActiveVoice()), QStringLiteral("Alpha"));
        service.kill();
        service.waitForFinished();
    }

    void aSpeechThreadIsGoneWhenItsObjectIs() {
        // A thread still tearing down when the program goes on to end runs beside the
        // program's own teardown: the sanitizer build once saw it read freed memory at exit.
        {
            Speech warmUp;
            warmUp.WaitUntilStarted();
            QVERIFY(speechThreads() >= 1);
        }
        // The count is taken once the warm-up's thread is gone: on a loaded machine the kernel
        // may take a moment to reap an ended thread.
        QTRY_COMPARE_WITH_TIMEOUT(speechThreads(), 0, 10000);
        const int before = threadCount();
        // With the service each start takes seconds: fewer rounds.
        for (int i = 0; i < (m_silent ? 30 : 6); ++i) {
            {
                Speech speech;
                speech.WaitUntilStarted();
            }
            QTRY_COMPARE_WITH_TIMEOUT(speechThreads(), 0, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, 1000);
        }
    }

    void aboutTextNamesEngineAndVoice() {
        if (m_silent)
            QSKIP("needs the service");
        Speech speech;
        speech.WaitUntilStarted();
        speech.SetActiveVoice(1);
        const QString text = EngineAboutText(speech);
        QVERIFY2(text.contains("speechd") && text.contains(QString::number(speech.VoiceCount())) &&
                     text.contains(speech.VoiceName(1)),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
