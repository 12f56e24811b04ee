// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/UtteranceQueue.h"
#include "speech/VoiceCatalogue.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTextToSpeech>
#include <QTimer>
#include <functional>
#include <memory>

namespace kudora {

class SpeechThread;
class SpeechWorker;
struct SpeechStart;

// One program's text-to-speech: voices numbered 1 to n (those made for the user's territory
// first, then the language's main voices, each group in the engine's order), a voice in force,
// and speaking that never blocks and never cuts off what is being said. Without an engine,
// a service or voices it stays silent and says why.
//
// The engine starts when something first needs it (a text to speak, a voice list to fill, the
// About box, WaitUntilStarted), in the background, so no window waits for the speech service;
// a program idle in the notification area never loads it. Until it has answered, voice choices
// and texts to speak are kept in their order and carried out when it is ready (voice choices
// alone start nothing); voicesReady() then tells the voice lists to fill. When it answers only
// after its time has run out, the texts are gone but the voice choices are still carried out.
//
// The voices are a VoiceCatalogue and the texts to speak an UtteranceQueue; this class starts
// the engine, says why there is no speech, and joins the two to the engine's thread.
class Speech : public QObject {
    Q_OBJECT
public:
    // How long the service may take to answer, from the engine's start, before speech counts
    // as unavailable and what waits to be spoken is dropped. A later answer still brings speech
    // back. Its answer lists every voice it has: about 3 s for espeak-ng's 13,000 on an idle
    // machine, several times that while a whole session starts.
    static constexpr int kStartTimeoutMs = 15000;
    // The engine starts at the earliest this long after the object was made: listing the
    // service's voices keeps a core busy, and the program's first window comes first.
    static constexpr int kEngineStartDelayMs = 300;

    // `engine` empty: the first engine other than Qt's test-only "mock". "none": silent.
    explicit Speech(QObject *parent = nullptr, const QString &engine = QString());
    ~Speech() override;

    // The engine is needed: starts it unless it has been (see kEngineStartDelayMs).
    void Start();
    bool isAvailable() const { return m_ready; }
    // The engine has not answered yet, nor has its time run out; also before it is started.
    bool isStarting() const { return m_starting; }
    // Starts the engine and waits, running events, until it has answered or its time has run
    // out.
    void WaitUntilStarted();
    // Why there is no speech, for the user; empty when speech works.
    QString unavailableReason() const;
    QString engineName() const { return m_engineName; }
    QString localeName() const { return m_voices.locale(); }

    // Queued behind what is being said; spoken with the voice in force when it was queued.
    // Starts the engine.
    void SpeakText(const QString &text);
    int VoiceCount() const { return m_voices.Count(); }
    QString VoiceName(int number) const { return m_voices.Name(number); } // 1..n; empty outside
    // Makes voice `number` (1..n) the one in force; any other number changes nothing.
    void SetActiveVoice(int number);
    int ActiveVoice() const { return m_voices.Active(); } // 0 when none
    // The voice a stored choice means (see VoiceCatalogue::StoredVoice).
    int StoredVoice(qint16 position, const QString &name) const {
        return m_voices.StoredVoice(position, name);
    }
    // Makes the stored choice the voice in force; once the engine has answered when it has not
    // yet.
    void SetStoredVoice(qint16 position, const QString &name);
    // The voice the engine itself last spoke with.
    QString EngineVoiceName() const { return m_engineVoice; }
    int FindVoice(const QString &description) const { return m_voices.Find(description); }
    // Both programs start with a female voice, the one nearest the user's language (any voice
    // where none is female).
    void SelectStartupVoice();

    QTextToSpeech::State state() const { return m_state; }
    // Texts after which the engine never said it had finished: the next was sent regardless.
    int stallCount() const { return m_queue.stallCount(); }
    // For tests: a shorter time for each text.
    void setTextTimeLimit(int baseMs, int perCharacterMs) {
        m_queue.setTextTimeLimit(baseMs, perCharacterMs);
    }
    // For tests: a shorter time for the engine to answer, from now once it is started, else
    // from its start.
    void setStartTimeLimit(int ms);
    // Nothing is being said and nothing waits to be.
    bool isIdle() const;

signals:
    void stateChanged(QTextToSpeech::State state);
    // One queued text has been said to its end.
    void finishedText();
    // The engine has answered (or given up): the voice list is known now.
    void voicesReady();

private:
    // What was asked before the engine answered, in the order it was asked: the call itself,
    // made again once the engine has answered, and whether it speaks (dropped ones are counted).
    struct EarlyRequest {
        std::function<void()> call;
        bool speaks = false;
    };
    // Makes the speech thread and asks its engine to start.
    void startEngine();
    void onStarted(const SpeechStart &start);
    void onStartTimeout();
    void dropEarlySpeech();
    // Keeps a voice choice for when the engine answers; false once it has (or cannot).
    bool deferVoiceChoice(std::function<void()> call);
    void onStateChanged(int state);
    void enqueue(const QString &text);

    QString m_engineName;
    QString m_problem;
    bool m_ready = false;
    bool m_starting = false;
    bool m_answered = false;
    bool m_hasEngine = false;
    bool m_startAsked = false;
    int m_startLimitMs = kStartTimeoutMs;
    QElapsedTimer m_age;
    int m_dropped = 0;
    std::unique_ptr<SpeechThread> m_thread;
    SpeechWorker *m_worker = nullptr;
    QTimer m_startTimeout;
    QList<EarlyRequest> m_early;
    VoiceCatalogue m_voices;
    QString m_engineVoice;
    UtteranceQueue m_queue;
    QTextToSpeech::State m_state = QTextToSpeech::Error;
};

} // namespace kudora
