// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellOpener.h"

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
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kInvalidAssociation = 27;
constexpr int kNoAssociation = 31;
constexpr int kUnknownError = 0;
constexpr int kOpened = 42;

// Openers still running when the program stopped waiting for them.
std::set<QProcess *> &handedOver() {
    static auto *processes = new std::set<QProcess *>;
    return *processes;
}

// xdg-open's exit statuses as the system's codes.
int fromExitStatus(int status) {
    switch (status) {
    case 0:
        return kOpened;
    case 2: // a file named on its command line does not exist
        return kFileNotFound;
    case 3: // no program, browser or tool found for it
        return kNoAssociation;
    case 4: // the program it chose failed
        return kInvalidAssociation;
    default:
        return kUnknownError;
    }
}

} // namespace

QString ShellErrorMessage(int code) {
    if (code > 32)
        return {};
    switch (code) {
    case 2:
        return QStringLiteral("File not found");
    case 3:
        return QStringLiteral("Path not found");
    case 5:
        return QStringLiteral("Access denied");
    case 8:
        return QStringLiteral("Out of memory");
    case 11:
        return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26:
        return QStringLiteral("A sharing violation occurred");
    case 27:
        return QStringLiteral("Incomplete or invalid file association");
    case 28:
        return QStringLiteral("DDE Time out");
    case 29:
        return QStringLiteral("DDE transaction failed");
    case 30:
        return QStringLiteral("DDE busy");
    case 31:
        return QStringLiteral("No association for file extension");
    case 32:
        return QStringLiteral("DLL not found");
    default:
        return QStringLiteral("Unknown error");
    }
}

int XdgShellOpener::Open(const QString &target) {
    const QUrl url(target);
    const bool local =
        url.scheme().isEmpty() || url.scheme().size() == 1 || url.scheme() == QLatin1String("file");
    QString path = target;
    if (local) {
        if (url.scheme() == QLatin1String("file"))
            path = url.toLocalFile();
        const QFileInfo info(path);
        if (!info.exists())
            return info.dir().exists() ? kFileNotFound : kPathNotFound;
        if (!info.isReadable())
            return kAccessDenied;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return kNoAssociation;
    // No guess beforehand of whether something opens it: xdg-open knows fallbacks ($BROWSER,
    // x-www-browser...) that a look at the associations does not. Its exit status says.
    // An argument list, never a shell string: the name is opened, not run.
    auto *process = new QProcess;
    process->start(opener, {path});
    if (!process->waitForStarted(kStartWaitMs)) {
        delete process;
        return kNoAssociation;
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
        return kOpened;
    }
    const int code = process->exitStatus() == QProcess::NormalExit
                         ? fromExitStatus(process->exitCode())
                         : kUnknownError;
    delete process;
    return code;
}

} // namespace kudora
