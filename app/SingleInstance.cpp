// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kudora {

bool SingleInstance::IsPrivateFolder(const QString &folder) {
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString SingleInstance::LockFolder(QString *error) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return runtime;
    // Not a shared folder such as /tmp, where another user could make the folder first and
    // hold or replace the lock: the user's own cache folder, below a home nobody else writes.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/kudora");
    QDir().mkpath(QFileInfo(folder).path());
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("cannot make %1: %2")
                         .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    if (!IsPrivateFolder(folder)) {
        if (error)
            *error = QStringLiteral("%1 is not a private folder of this user").arg(folder);
        return {};
    }
    return folder;
}

SingleInstance::SingleInstance(const QString &name, const QString &folder) {
    const QString dir = folder.isEmpty() ? LockFolder(&m_error) : folder;
    if (dir.isEmpty())
        return;
    m_path = dir + u'/' + name + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
}

SingleInstance::Result SingleInstance::TryAcquire() {
    if (!m_lock) {
        m_error =
            QStringLiteral("no lock for a single instance (%1); starting anyway").arg(m_error);
        return Result::Failed;
    }
    if (m_lock->tryLock(0))
        return Result::Acquired;
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        // tryLock has already taken over a lock whose process is gone: this one lives.
        return Result::HeldByAnother;
    case QLockFile::PermissionError:
        m_error = QStringLiteral("cannot write the lock %1 (permission denied); starting anyway")
                      .arg(m_path);
        return Result::Failed;
    default:
        m_error = QStringLiteral("cannot take the lock %1; starting anyway").arg(m_path);
        return Result::Failed;
    }
}

} // namespace kudora
