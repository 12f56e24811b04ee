#include "Speech.h"

#include "EspeakVoiceGenders.h"

#include <QLocale>

namespace kudora {

namespace {

// Texts waiting beyond this are dropped: timed compliments must not pile up forever.
constexpr int kMaxQueued = 10;

QString chooseEngine(const QString &requested) {
    if (!requested.isEmpty())
        return requested;
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.contains(QStringLiteral("speechd")))
        return QStringLiteral("speechd");
    for (const QString &engine : engines) {
        if (engine != QLatin1String("mock"))
            return engine;
    }
    return {};
}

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

Speech::Speech(QObject *parent, const QString &engine) : QObject(parent) {
    m_engineName = chooseEngine(engine);
    if (m_engineName.isEmpty()) {
        m_noEngineReason = tr("No speech engine is installed. On Debian, install the packages "
                              "qt6-speech-speechd-plugin, speech-dispatcher and espeak-ng.");
        return;
    }
    if (m_engineName == QLatin1String("none") ||
        !QTextToSpeech::availableEngines().contains(m_engineName)) {
        m_noEngineReason = tr("The speech engine \"%1\" is not available.").arg(m_engineName);
        return;
    }
    m_tts = new QTextToSpeech(m_engineName, this);
    if (m_tts->state() == QTextToSpeech::Error) {
        m_startError = m_tts->errorString();
        return;
    }
    m_ready = true;

    // The voices of the user's language. Without one ("C"), or when it has none, the voices
    // for English, the language the bundled compliments are written in.
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
        m_tts->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_voices = m_tts->availableVoices();
    if (m_voices.isEmpty()) {
        m_tts->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        m_voices = m_tts->availableVoices();
    }
    const EspeakVoiceGenders espeak;
    for (const QVoice &voice : m_voices)
        m_voiceInfo.append({voice.name(), genderCode(voice, espeak)});
    const qsizetype current = m_voices.indexOf(m_tts->voice());
    m_active = current >= 0 ? int(current) + 1 : 0;
    connect(m_tts, &QTextToSpeech::stateChanged, this, &Speech::onStateChanged);
}

Speech::~Speech() = default;

QString Speech::unavailableReason() const {
    if (!m_noEngineReason.isEmpty())
        return m_noEngineReason;
    if (!isAvailable())
        return tr("The speech service could not be reached (%1). Start speech-dispatcher, or "
                  "install it with espeak-ng.")
            .arg(m_startError.isEmpty() ? tr("no answer") : m_startError);
    if (m_voices.isEmpty())
        return tr("The speech engine offers no voices.");
    return {};
}

QString Speech::localeName() const { return m_tts ? m_tts->locale().name() : QString(); }

QTextToSpeech::State Speech::state() const {
    return m_tts ? m_tts->state() : QTextToSpeech::Error;
}

bool Speech::isIdle() const { return !m_speaking && m_queue.isEmpty(); }

QString Speech::VoiceName(int number) const {
    return number >= 1 && number <= m_voices.size() ? m_voices[number - 1].name() : QString();
}

QString Speech::EngineVoiceName() const { return m_tts ? m_tts->voice().name() : QString(); }

void Speech::SelectVoice(int number) { SetActiveVoice(number); }

void Speech::SetActiveVoice(int number) {
    if (number < 1 || number > m_voices.size())
        return;
    m_active = number;
}

int Speech::FindVoice(const QString &description) const {
    return BestVoiceMatch(m_voiceInfo, m_engineName, description);
}

void Speech::SpeakText(const QString &text) {
    if (!isAvailable() || text.trimmed().isEmpty())
        return;
    if (m_queue.size() >= kMaxQueued)
        return;
    m_queue.append({text, m_active});
    if (!m_speaking)
        speakNext();
}

void Speech::speakNext() {
    if (m_queue.isEmpty() || !isAvailable())
        return;
    const Pending next = m_queue.takeFirst();
    if (next.voice >= 1 && next.voice <= m_voices.size() &&
        !(m_tts->voice() == m_voices[next.voice - 1]))
        m_tts->setVoice(m_voices[next.voice - 1]);
    m_speaking = true;
    m_tts->say(next.text);
}

void Speech::onStateChanged(QTextToSpeech::State state) {
    emit stateChanged(state);
    if (state == QTextToSpeech::Ready && m_speaking) {
        m_speaking = false;
        emit finishedText();
        speakNext();
    } else if (state == QTextToSpeech::Error) {
        // What could not be said is dropped; the next text tries afresh.
        m_speaking = false;
        m_queue.clear();
    }
}

} // namespace kudora
