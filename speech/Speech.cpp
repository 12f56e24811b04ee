/*
 * Runs the speech engine on a thread of its own and gives it one text at a time. The constructor
 * starts a SpeechWorker there, waits a limited time for its answer in a shared SpeechStart, then
 * copies the voices or records why there is no speech. SpeakText queues a text, speakNext hands
 * the oldest to the worker, and the Ready state coming back through onStateChanged releases the
 * next. Calls and signals cross the threads as queued events, so the queue and flags need no lock
 * while callers stay on this object's thread.
 */
#include "Speech.h"

#include "SpeechWorker.h"

#include <QDeadlineTimer>
#include <QThread>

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
    // With only "mock" installed nothing is returned and the constructor reports that no engine is
    // installed; "mock" is used only when requested by name.
    for (const QString &engine : engines) {
        if (engine != QLatin1String("mock"))
            return engine;
    }
    return {};
}

} // namespace

Speech::Speech(QObject *parent, const QString &engine) : QObject(parent) {
    m_engineName = chooseEngine(engine);
    if (m_engineName.isEmpty()) {
        m_problem = tr("No speech engine is installed. On Debian, install the packages "
                       "qt6-speech-speechd-plugin, speech-dispatcher and espeak-ng.");
        return;
    }
    if (!QTextToSpeech::availableEngines().contains(m_engineName)) {
        m_problem = tr("The speech engine \"%1\" is not available.").arg(m_engineName);
        return;
    }

    // Shared ownership, because the worker's thread may still fill this in after the constructor
    // has timed out and returned.
    auto start = std::make_shared<SpeechStart>();
    // Created without a parent: Qt would otherwise delete it along with this object, and deleting
    // a thread that still runs aborts the program.
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new SpeechWorker(m_engineName, start);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::stateChanged, this, &Speech::onStateChanged);
    connect(m_worker, &SpeechWorker::voiceUsed, this,
            [this](const QString &name) { m_engineVoice = name; });
    m_thread->start();
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::startEngine, Qt::QueuedConnection);

    QMutexLocker lock(&start->mutex);
    const QDeadlineTimer deadline(kStartTimeoutMs);
    // wait releases the mutex so the worker can report. Testing `finished` first covers an answer
    // that came before the wait, and the loop covers wake-ups without one. The deadline is fixed
    // once, so repeated waits share the same 5000 ms.
    while (!start->finished && start->done.wait(&start->mutex, deadline)) {
    }
    if (!start->finished) {
        m_problem = tr("The speech service does not answer.");
        return;
    }
    if (!start->ok) {
        m_problem = tr("The speech service could not be reached (%1). Start speech-dispatcher, "
                       "or install it with espeak-ng.")
                        .arg(start->error.isEmpty() ? tr("no answer") : start->error);
        return;
    }
    for (int i = 0; i < start->voiceNames.size(); ++i)
        m_voices.append({start->voiceNames[i], start->voiceGenders.value(i)});
    m_locale = start->locale;
    m_engineVoice = start->voiceInForce;
    // Voices count from 1: index 2 becomes voice 3, and a name not in the list gives -1 + 1 = 0,
    // no voice in force.
    m_active = int(start->voiceNames.indexOf(start->voiceInForce)) + 1;
    m_state = QTextToSpeech::Ready;
    m_ready = true;
}

Speech::~Speech() {
    if (!m_thread)
        return;
    m_thread->quit();
    // A thread stuck in a call to a hung service is left behind; the process ends around it.
    if (m_thread->wait(300))
        delete m_thread;
}

QString Speech::unavailableReason() const {
    if (!m_problem.isEmpty())
        return m_problem;
    if (m_voices.isEmpty())
        return tr("The speech engine offers no voices.");
    return {};
}

QString Speech::VoiceName(int number) const {
    return number >= 1 && number <= m_voices.size() ? m_voices[number - 1].name : QString();
}

void Speech::SelectVoice(int number) {
    SetActiveVoice(number);
}

void Speech::SetActiveVoice(int number) {
    if (number >= 1 && number <= m_voices.size())
        m_active = number;
}

int Speech::FindVoice(const QString &description) const {
    return BestVoiceMatch(m_voices, m_engineName, description);
}

void Speech::SpeakText(const QString &text) {
    // A full queue refuses the new text and keeps the older ones. The text being said has already
    // left the queue, so ten can wait behind it.
    if (!m_ready || text.trimmed().isEmpty() || m_queue.size() >= kMaxQueued)
        return;
    m_queue.append({text, m_active});
    if (!m_speaking)
        speakNext();
}

void Speech::speakNext() {
    if (m_queue.isEmpty())
        return;
    const Pending next = m_queue.takeFirst();
    m_speaking = true;
    QMetaObject::invokeMethod(m_worker, "speak", Qt::QueuedConnection, Q_ARG(QString, next.text),
                              Q_ARG(QString, VoiceName(next.voice)));
}

void Speech::onStateChanged(int value) {
    const auto state = QTextToSpeech::State(value);
    m_state = state;
    emit stateChanged(state);
    // Ready counts as the end of a text only while one is being said; otherwise it is just passed
    // on as a state change.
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
