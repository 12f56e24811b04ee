// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechThread.h"

#include "speech/SpeechWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kudora {

namespace {

// How long the program's end waits for abandoned threads, in all: by then everything of the
// program's own is saved, and a service that has not answered yet is not likely to now. The
// window's end is the program's end.
constexpr int kExitWaitMs = 150;

struct Messages {
    Q_DECLARE_TR_FUNCTIONS(SpeechThread)
};

std::vector<std::unique_ptr<SpeechThread>> &abandonedThreads() {
    static auto *threads = new std::vector<std::unique_ptr<SpeechThread>>;
    return *threads;
}

// The last words of a program that a hung thread keeps from ending, put into the user's
// language before: on the way out nothing may wait on a lock the thread could hold.
QByteArray &exitMessage() {
    static auto *message = new QByteArray;
    return *message;
}

void waitForAbandonedThreads() {
    QDeadlineTimer deadline(kExitWaitMs);
    for (auto &thread : std::exchange(abandonedThreads(), {})) {
        if (thread->WaitFinished(int(deadline.remainingTime())))
            continue;
        // Everything of the program's own is saved by now. No stdio on the way out: the hung
        // thread may hold the lock of a stream (the service library blocks in getline on its
        // socket), and flushing all streams would wait on it.
        const QByteArray &message = exitMessage();
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, message.constData(), size_t(message.size()));
        std::_Exit(0);
    }
}

} // namespace

void SpeechThread::Abandon(std::unique_ptr<SpeechThread> thread) {
    static const bool waitsAtExit = [] {
        qAddPostRoutine(waitForAbandonedThreads);
        return true;
    }();
    Q_UNUSED(waitsAtExit);
    //: On the error output as the program ends without waiting any longer for the service.
    exitMessage() =
        "kudora: " +
        Messages::tr("the speech service does not answer; ending without it").toLocal8Bit() + '\n';
    // Those that have ended since are freed now.
    auto &threads = abandonedThreads();
    std::erase_if(threads, [](const auto &kept) { return kept->WaitFinished(0); });
    threads.push_back(std::move(thread));
}

struct SpeechThread::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    SpeechWorker *worker = nullptr;
    QThread *loopThread = nullptr; // Qt's view of the thread, valid until it ends
    bool finished = false;
};

SpeechThread::SpeechThread(const QString &engine) : m_shared(std::make_shared<Shared>()) {
    m_thread = std::thread([shared = m_shared, engine] { Run(shared, engine); });
    std::unique_lock lock(m_shared->mutex);
    m_shared->changed.wait(lock, [this] { return m_shared->worker != nullptr; });
    m_worker = m_shared->worker;
}

SpeechThread::~SpeechThread() {
    if (!m_thread.joinable())
        return;
    if (WaitFinished(0))
        return;
    m_thread.detach();
}

bool SpeechThread::Stop(int waitMs) {
    {
        std::lock_guard lock(m_shared->mutex);
        // Thread-safe, and heard even by a loop that has not begun yet.
        if (!m_shared->finished)
            m_shared->loopThread->quit();
    }
    return WaitFinished(waitMs);
}

bool SpeechThread::WaitFinished(int waitMs) {
    if (!m_thread.joinable())
        return true;
    {
        std::unique_lock lock(m_shared->mutex);
        if (!m_shared->changed.wait_for(lock, std::chrono::milliseconds(waitMs),
                                        [this] { return m_shared->finished; }))
            return false;
    }
    // Only the thread's own teardown is left: a join is short now.
    m_thread.join();
    return true;
}

void SpeechThread::Run(const std::shared_ptr<Shared> &shared, const QString &engine) {
    QThread::currentThread()->setObjectName(QStringLiteral("speech"));
    // The system's name too, which the threads the service's library starts from here take
    // over: they show as the program's speech in a process list, and tests can count them.
    ::pthread_setname_np(::pthread_self(), "speech");
    // A service that hangs up is an error on its socket, not a signal that ends the program,
    // in any program that speaks (and in the threads started from here, which keep the mask).
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    {
        SpeechWorker worker(engine);
        QEventLoop loop;
        {
            std::lock_guard lock(shared->mutex);
            shared->worker = &worker;
            shared->loopThread = QThread::currentThread();
        }
        shared->changed.notify_all();
        loop.exec();
        // What was handed to deleteLater on this thread goes with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->loopThread = nullptr;
    shared->changed.notify_all();
}

} // namespace kudora
