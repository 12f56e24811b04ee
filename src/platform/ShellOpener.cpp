// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShellOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <set>

namespace kudora {

namespace {

constexpr int kStartWaitMs = 2000;

// Openers still running when the program stopped waiting for them.
std::set<QProcess *> &handedOver() {
    static auto *processes = new std::set<QProcess *>;
    return *processes;
}

// What xdg-open's exit status says.
OpenResult fromExitStatus(int status) {
    switch (status) {
    case 0:
        return OpenResult::Opened;
    case 2: // a file named on its command line does not exist
        return OpenResult::FileNotFound;
    case 3: // no program, browser or tool found for it
        return OpenResult::NoAssociation;
    case 4: // the program it chose failed
        return OpenResult::InvalidAssociation;
    default:
        return OpenResult::UnknownError;
    }
}

} // namespace

QString ShellErrorMessage(OpenResult result) {
    switch (result) {
    case OpenResult::Opened:
        return {};
    case OpenResult::FileNotFound:
        return QCoreApplication::translate("ShellOpener", "File not found");
    case OpenResult::PathNotFound:
        return QCoreApplication::translate("ShellOpener", "Path not found");
    case OpenResult::AccessDenied:
        return QCoreApplication::translate("ShellOpener", "Access denied");
    case OpenResult::NoAssociation:
        return QCoreApplication::translate("ShellOpener", "No association for file extension");
    case OpenResult::InvalidAssociation:
        return QCoreApplication::translate("ShellOpener", "Incomplete or invalid file association");
    case OpenResult::UnknownError:
        break;
    }
    return QCoreApplication::translate("ShellOpener", "Unknown error");
}

OpenResult XdgShellOpener::Open(const QString &target) {
    const QUrl url(target);
    const bool local =
        url.scheme().isEmpty() || url.scheme().size() == 1 || url.scheme() == QLatin1String("file");
    QString path = target;
    if (local) {
        if (url.scheme() == QLatin1String("file"))
            path = url.toLocalFile();
        const QFileInfo info(path);
        if (!info.exists())
            return info.dir().exists() ? OpenResult::FileNotFound : OpenResult::PathNotFound;
        if (!info.isReadable())
            return OpenResult::AccessDenied;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return OpenResult::NoAssociation;
    // No guess beforehand of whether something opens it: xdg-open knows fallbacks ($BROWSER,
    // x-www-browser...) that a look at the associations does not. Its exit status says.
    // An argument list, never a shell string: the name is opened, not run.
    auto *process = new QProcess;
    process->start(opener, {path});
    if (!process->waitForStarted(kStartWaitMs)) {
        delete process;
        return OpenResult::NoAssociation;
    }
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(m_waitMs, &loop, &QEventLoop::quit);
    if (process->state() != QProcess::NotRunning)
        loop.exec();
    if (process->state() != QProcess::NotRunning) {
        // Still at work: it has handed over to a program that runs on. Let it go on alone; it
        // is kept, never destroyed while it runs, since that would end the program it started.
        handedOver().insert(process);
        QObject::connect(process, &QProcess::finished, process, [process] {
            handedOver().erase(process);
            process->deleteLater();
        });
        return OpenResult::Opened;
    }
    const OpenResult result = process->exitStatus() == QProcess::NormalExit
                                  ? fromExitStatus(process->exitCode())
                                  : OpenResult::UnknownError;
    delete process;
    return result;
}

} // namespace kudora
