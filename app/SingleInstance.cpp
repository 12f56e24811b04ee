// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kudora {

bool SingleInstance::IsPrivateFolder(const QString &folder) {
    struct stat info {};
    // lstat looks at the entry itself, so a symbolic link fails S_ISDIR below even when it points
    // to a private folder. A missing folder fails here.
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    // The mask 077 covers the group and other bits: mode 0700 leaves 0 and passes, 0750 leaves 050
    // and fails.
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
    // The mode is given at creation, so the folder is never open to others, not even briefly.
    // EEXIST is no failure here, because the check below judges a folder that was already there.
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
    // When no folder can be had, m_path stays empty and m_error holds the reason, which TryAcquire
    // puts into its own message.
    const QString dir = folder.isEmpty() ? LockFolder(&m_error) : folder;
    if (!dir.isEmpty())
        m_path = dir + u'/' + name + QStringLiteral(".lock");
}

SingleInstance::~SingleInstance() {
    // Closing the descriptor gives up the lock. With m_heldByProcess set it stays open, and the
    // kernel releases it when the process ends.
    if (m_descriptor >= 0 && !m_heldByProcess)
        ::close(m_descriptor);
}

SingleInstance::Result SingleInstance::TryAcquire() {
    if (m_descriptor >= 0)
        return Result::Acquired;
    if (m_path.isEmpty()) {
        m_error =
            QStringLiteral("no lock for a single instance (%1); starting anyway").arg(m_error);
        return Result::Failed;
    }
    const auto failed = [this](const QString &why) {
        m_error = QStringLiteral("cannot use the lock %1 (%2); starting anyway").arg(m_path, why);
        return Result::Failed;
    };
    // Never follow a link nor wait on a FIFO: what lies at the lock's place is only looked at.
    const int descriptor =
        ::open(QFile::encodeName(m_path).constData(),
               O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
    if (descriptor < 0)
        return failed(errno == ELOOP ? QStringLiteral("it is a symbolic link")
                                     : QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return failed(QStringLiteral("it is not a regular file"));
    }
    // The lock belongs to the open file, not to its presence on disk: a file left by a dead
    // process can be locked again at once. LOCK_NB returns EWOULDBLOCK instead of waiting for the
    // holder.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            return Result::HeldByAnother;
        return failed(QString::fromLocal8Bit(std::strerror(error)));
    }
    // The descriptor must stay open from here on, as the lock lasts only as long as it does.
    m_descriptor = descriptor;
    return Result::Acquired;
}

} // namespace kudora
