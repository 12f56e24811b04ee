#pragma once

#include "VoiceMatch.h"

#include <QList>
#include <QObject>
#include <QTextToSpeech>
#include <memory>

class QThread;

namespace kudora {

class SpeechWorker;

// One program's text-to-speech: voices numbered 1 to n in the engine's order, a voice in force,
// and speaking that never blocks and never cuts off what is being said. Without an engine,
// a service or voices it stays silent and says why.
class Speech : public QObject {
    Q_OBJECT
public:
    // How long start-up waits for the speech service before going on without it.
    static constexpr int kStartTimeoutMs = 5000;

    // `engine` empty: the first engine other than Qt's test-only "mock". "none": silent.
    explicit Speech(QObject *parent = nullptr, const QString &engine = QString());
    ~Speech() override;

    bool isAvailable() const { return m_ready; }
    // Why there is no speech, for the user; empty when speech works.
    QString unavailableReason() const;
    QString engineName() const { return m_engineName; }
    QString localeName() const { return m_locale; }

    // Queued behind what is being said; spoken with the voice in force when it was queued.
    void SpeakText(const QString &text);
    int VoiceCount() const { return int(m_voices.size()); }
    QString VoiceName(int number) const; // 1..n; empty outside
    // Both make voice `number` (1..n) the one in force; any other number changes nothing.
    void SelectVoice(int number);
    void SetActiveVoice(int number);
    int ActiveVoice() const { return m_active; } // 0 when none
    // The voice the engine itself last spoke with.
    QString EngineVoiceName() const { return m_engineVoice; }
    int FindVoice(const QString &description) const;
    // Both programs start with the voice found for "Mfg=Microsoft;Gender=1".
    static constexpr auto kStartupVoice = "Mfg=Microsoft;Gender=1";
    void SelectStartupVoice() { SelectVoice(FindVoice(QString::fromLatin1(kStartupVoice))); }

    QTextToSpeech::State state() const { return m_state; }
    // Nothing is being said and nothing waits.
    bool isIdle() const { return !m_speaking && m_queue.isEmpty(); }

signals:
    void stateChanged(QTextToSpeech::State state);
    // One queued text has been said to its end.
    void finishedText();

private:
    struct Pending {
        QString text;
        int voice;
    };
    void speakNext();
    void onStateChanged(int state);

    QString m_engineName;
    QString m_problem;
    bool m_ready = false;
    QThread *m_thread = nullptr;
    SpeechWorker *m_worker = nullptr;
    QVector<VoiceInfo> m_voices;
    QString m_locale;
    QString m_engineVoice;
    int m_active = 0;
    QList<Pending> m_queue;
    bool m_speaking = false;
    QTextToSpeech::State m_state = QTextToSpeech::Error;
};

} // namespace kudora
