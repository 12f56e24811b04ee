// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/Speech.h"

#include "speech/SpeechThread.h"
#include "speech/SpeechWorker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <utility>

namespace kudora {

namespace {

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

// How long an object that goes waits for its speech thread before it leaves it to end alone:
// a thread whose service answers ends in a few milliseconds.
constexpr int kStopWaitMs = 150;
// The voice both programs start with, until a stored choice takes over.
constexpr auto kStartupVoice = "Gender=1";

} // namespace

Speech::Speech(QObject *parent, const QString &engine) : QObject(parent) {
    qRegisterMetaType<SpeechStart>();
    m_engineName = chooseEngine(engine);
    if (m_engineName.isEmpty()) {
        //: The names of the packages are typed as they are.
        m_problem = tr("No speech engine is installed. On Debian, install the packages "
                       "qt6-speech-speechd-plugin, speech-dispatcher and espeak-ng.");
        return;
    }
    if (!QTextToSpeech::availableEngines().contains(m_engineName)) {
        //: %1 is the engine's name, such as "speechd".
        m_problem = tr("The speech engine \"%1\" is not available.").arg(m_engineName);
        return;
    }

    m_hasEngine = true;
    m_starting = true;
    m_age.start();
    connect(&m_queue, &UtteranceQueue::sendText, this, [this](const QString &text, int voice) {
        QMetaObject::invokeMethod(m_worker, "speak", Qt::QueuedConnection, Q_ARG(QString, text),
                                  Q_ARG(int, voice));
    });
    connect(&m_queue, &UtteranceQueue::finishedText, this, &Speech::finishedText);
    m_startTimeout.setSingleShot(true);
    connect(&m_startTimeout, &QTimer::timeout, this, &Speech::onStartTimeout);
}

void Speech::Start() {
    if (!m_hasEngine || m_startAsked)
        return;
    m_startAsked = true;
    // Listing the service's voices keeps a core busy for seconds: it begins once the program's
    // first window has had the machine to itself for a moment.
    const qint64 early = kEngineStartDelayMs - m_age.elapsed();
    if (early > 0)
        QTimer::singleShot(int(early), this, &Speech::startEngine);
    else
        startEngine();
}

void Speech::startEngine() {
    // The engine's plug-in, its connection and its voice list live on this thread alone.
    m_thread = std::make_unique<SpeechThread>(m_engineName);
    m_worker = m_thread->worker();
    connect(m_worker, &SpeechWorker::started, this, &Speech::onStarted);
    connect(m_worker, &SpeechWorker::stateChanged, this, &Speech::onStateChanged);
    connect(m_worker, &SpeechWorker::voiceUsed, this,
            [this](const QString &name) { m_engineVoice = name; });
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::startEngine, Qt::QueuedConnection);
    // The time to answer counts from here.
    if (m_starting)
        m_startTimeout.start(m_startLimitMs);
}

Speech::~Speech() {
    if (!m_thread)
        return;
    disconnect(m_worker, nullptr, this, nullptr);
    if (m_thread->Stop(kStopWaitMs))
        return;
    // Still inside a call to a service that is slow or hung: no window waits for it.
    SpeechThread::Abandon(std::move(m_thread));
}

void Speech::WaitUntilStarted() {
    if (!m_starting)
        return;
    Start();
    QEventLoop loop;
    connect(this, &Speech::voicesReady, &loop, &QEventLoop::quit);
    loop.exec();
}

void Speech::onStarted(const SpeechStart &start) {
    m_startTimeout.stop();
    const bool wasStarting = m_starting;
    m_starting = false;
    m_answered = true;
    if (!start.ok) {
        //: In place of the service's own error: it did not answer at all.
        const QString why = start.error.isEmpty() ? tr("no answer") : start.error;
        //: %1 is why (the service's own words, or "no answer"); speech-dispatcher and
        //: espeak-ng are the names of programs.
        m_problem = tr("The speech service could not be reached (%1). Start speech-dispatcher, "
                       "or install it with espeak-ng.")
                        .arg(why);
        dropEarlySpeech();
        m_early.clear();
        if (wasStarting)
            emit voicesReady();
        return;
    }
    m_problem.clear();
    m_voices = VoiceCatalogue(start.voices, start.locale, m_engineName, start.voiceInForce);
    m_engineVoice = start.voiceInForce;
    m_state = QTextToSpeech::Ready;
    m_ready = true;
    // What the program asked while the engine was starting, in its order: after the start's
    // time ran out, the voice choices alone.
    const QList<EarlyRequest> early = std::exchange(m_early, {});
    for (const EarlyRequest &request : early)
        request.call();
    emit voicesReady();
}

void Speech::onStartTimeout() {
    if (!m_starting)
        return;
    m_starting = false;
    // The voices chosen meanwhile wait for a later answer: it would otherwise speak with the
    // engine's own voice.
    dropEarlySpeech();
    m_problem = tr("The speech service does not answer.");
    emit voicesReady();
}

void Speech::dropEarlySpeech() {
    m_dropped += int(m_early.removeIf([](const EarlyRequest &request) { return request.speaks; }));
}

bool Speech::deferVoiceChoice(std::function<void()> call) {
    if (m_answered || !m_hasEngine)
        return false;
    // A service that never answers meets a choice before every compliment of the saver: only
    // the latest ones can matter.
    constexpr int kMaxChoices = UtteranceQueue::kMaxWaiting * 2;
    const auto choices = std::count_if(m_early.begin(), m_early.end(),
                                       [](const EarlyRequest &request) { return !request.speaks; });
    if (choices >= kMaxChoices)
        m_early.erase(std::find_if(m_early.begin(), m_early.end(),
                                   [](const EarlyRequest &request) { return !request.speaks; }));
    m_early.append({std::move(call)});
    return true;
}

bool Speech::isIdle() const {
    return m_queue.isIdle() &&
           std::none_of(m_early.begin(), m_early.end(),
                        [](const EarlyRequest &request) { return request.speaks; });
}

void Speech::setStartTimeLimit(int ms) {
    m_startLimitMs = ms;
    if (m_starting && m_thread)
        m_startTimeout.start(ms);
}

QString Speech::unavailableReason() const {
    if (m_starting)
        return tr("The speech service is starting.");
    if (!m_problem.isEmpty()) {
        if (m_dropped == 0)
            return m_problem;
        //: %1 is why there is no speech, a sentence or two of its own.
        return tr("%1 %n compliment(s) could not be spoken.", nullptr, m_dropped).arg(m_problem);
    }
    if (m_voices.isEmpty())
        return tr("The speech engine offers no voices.");
    return {};
}

void Speech::SetActiveVoice(int number) {
    if (deferVoiceChoice([this, number] { SetActiveVoice(number); }))
        return;
    m_voices.SetActive(number);
}

void Speech::SetStoredVoice(qint16 position, const QString &name) {
    if (deferVoiceChoice([this, position, name] { SetStoredVoice(position, name); }))
        return;
    SetActiveVoice(StoredVoice(position, name));
}

void Speech::SelectStartupVoice() {
    if (deferVoiceChoice([this] { SelectStartupVoice(); }))
        return;
    SetActiveVoice(FindVoice(QString::fromLatin1(kStartupVoice)));
}

void Speech::SpeakText(const QString &text) {
    if (text.trimmed().isEmpty())
        return;
    Start();
    if (m_starting) {
        if (m_early.size() < UtteranceQueue::kMaxWaiting * 2)
            m_early.append({[this, text] { enqueue(text); }, true});
        return;
    }
    enqueue(text);
}

void Speech::enqueue(const QString &text) {
    if (m_ready)
        m_queue.Add(text, m_voices.Active());
}

void Speech::onStateChanged(int value) {
    const auto state = QTextToSpeech::State(value);
    m_state = state;
    emit stateChanged(state);
    m_queue.EngineStateChanged(state);
}

} // namespace kudora
