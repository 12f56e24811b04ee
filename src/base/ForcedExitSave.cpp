// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ForcedExitSave.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <utility>

namespace kudora {

namespace {
std::function<void()> &pendingSave() {
    static auto *save = new std::function<void()>; // alive for every exit handler
    return *save;
}

// How long Qt's thread that found the display gone is held for the main thread's save: the main
// thread may itself be stuck waiting for the display, and then the end must still come.
constexpr int kMainThreadSaveWaitMs = 3000;

QtMessageHandler &handlerBefore() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

bool onMainThread() {
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
} // namespace

ForcedExitSave::ForcedExitSave(std::function<void()> save) {
    static const bool registered = std::atexit(runPendingSave) == 0;
    (void)registered;
    pendingSave() = std::move(save);
    m_previousHandler = qInstallMessageHandler(watchMessages);
    handlerBefore() = m_previousHandler;
}

ForcedExitSave::~ForcedExitSave() {
    qInstallMessageHandler(m_previousHandler);
    handlerBefore() = nullptr;
    pendingSave() = nullptr;
}

bool ForcedExitSave::AnnouncesLostDisplay(const QString &message) {
    // The texts of Qt's Wayland plugin just before its _exit().
    return message.startsWith(u"The Wayland connection broke") ||
           message.startsWith(u"The Wayland connection experienced a fatal error");
}

void ForcedExitSave::runPendingSave() {
    // Taken first: a save that itself ends in exit() must not run again.
    if (const std::function<void()> save = std::exchange(pendingSave(), nullptr))
        save();
}

void ForcedExitSave::watchMessages(QtMsgType type, const QMessageLogContext &context,
                                   const QString &message) {
    // Said first: the reason stays in the log whatever the save meets.
    if (QtMessageHandler before = handlerBefore())
        before(type, context, message);
    if (type == QtDebugMsg || type == QtInfoMsg || !AnnouncesLostDisplay(message))
        return;
    if (onMainThread()) {
        runPendingSave();
        return;
    }
    // Said by the plugin's event thread: the save touches the windows' values, which only the
    // main thread may, so it runs there while this thread waits to end the process.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    auto saved = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        app,
        [saved] {
            runPendingSave();
            saved->release();
        },
        Qt::QueuedConnection);
    saved->tryAcquire(1, kMainThreadSaveWaitMs);
}

} // namespace kudora
