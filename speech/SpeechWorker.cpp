/*
 * Runs a text-to-speech engine and reports on it through signals. Starting it creates the engine,
 * settles on a language that has voices and gathers their names and genders; the outcome is sent
 * in one result, whether the start worked or not. Speaking does nothing before that start has
 * created the engine. After it, speaking first switches the voice if another one is asked for,
 * then tells which voice is in use and hands over the text.
 */
#include "SpeechWorker.h"

#include "EspeakVoiceGenders.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

namespace kudora {

namespace {

// What the engine says of a voice comes first; the eSpeak table is asked by name only when the
// engine gives neither female nor male.
int genderCode(const QVoice &voice, const EspeakVoiceGenders &espeak) {
    switch (voice.gender()) {
    case QVoice::Female:
        return 1;
    case QVoice::Male:
        return 2;
    default:
        return espeak.GenderOf(voice.name());
    }
}

} // namespace

// Only keeps the name. The engine is created in startEngine(), so it belongs to the thread that
// runs that slot.
SpeechWorker::SpeechWorker(QString engine) : m_engine(std::move(engine)) {}

void SpeechWorker::startEngine() {
    SpeechStart result;
    m_tts = new QTextToSpeech(m_engine, this);
    if (m_tts->state() == QTextToSpeech::Error) {
        result.error = m_tts->errorString();
    } else {
        // The voices of the user's language. Without one ("C"), or when it has none, the
        // voices for English, the language the bundled compliments are written in.
        const QLocale system = QLocale::system();
        if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
            m_tts->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QList<QVoice> voices = m_tts->availableVoices();
        if (voices.isEmpty()) {
            m_tts->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
            voices = m_tts->availableVoices();
        }
        const EspeakVoiceGenders espeak;
        // Both lists grow together, so the same index means the same voice in each.
        for (const QVoice &voice : voices) {
            result.voiceNames << voice.name();
            result.voiceGenders << genderCode(voice, espeak);
        }
        result.locale = m_tts->locale().name();
        result.voiceInForce = m_tts->voice().name();
        result.ok = true;
        connect(m_tts, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { emit stateChanged(int(state)); });
    }
    emit started(result);
}

void SpeechWorker::speak(const QString &text, const QString &voiceName) {
    if (!m_tts)
        return;
    // When no available voice has the wanted name, the loop changes nothing and the current voice
    // speaks.
    if (!voiceName.isEmpty() && m_tts->voice().name() != voiceName) {
        for (const QVoice &voice : m_tts->availableVoices()) {
            if (voice.name() == voiceName) {
                m_tts->setVoice(voice);
                break;
            }
        }
    }
    emit voiceUsed(m_tts->voice().name());
    m_tts->say(text);
}

} // namespace kudora
