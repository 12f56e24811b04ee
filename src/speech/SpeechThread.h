// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <thread>

class QThread;

namespace kudora {

class SpeechWorker;

// The thread the speech worker lives on, with an event loop of its own. Unlike a QThread,
// whose wait() returns while the thread is still tearing itself down, this one is joined:
// once it is reported finished, nothing of it runs beside the program's own end.
class SpeechThread {
public:
    // Starts the thread and returns once its worker exists (before the engine starts).
    explicit SpeechThread(const QString &engine);
    // Joins a finished thread; one that has not finished is left to run (see Stop).
    ~SpeechThread();
    SpeechThread(const SpeechThread &) = delete;
    SpeechThread &operator=(const SpeechThread &) = delete;

    SpeechWorker *worker() const { return m_worker; }
    // Ends the event loop once the call in progress returns; the worker and its engine are
    // deleted on the thread. True when the thread has ended within `waitMs`.
    bool Stop(int waitMs);
    // True when the thread has ended within `waitMs`, joined then.
    bool WaitFinished(int waitMs);

    // A thread still inside a call to a service that is slow or hung: it ends by itself when
    // the call returns and is freed then, or waited for when the program ends. A thread that
    // still does not end then ends the program without the usual teardown, which would free
    // what it uses beneath it.
    static void Abandon(std::unique_ptr<SpeechThread> thread);

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared> &shared, const QString &engine);
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    SpeechWorker *m_worker = nullptr;
};

} // namespace kudora
