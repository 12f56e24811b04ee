// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/SingleInstance.h"

#include "store/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kudora {

// Settles on a folder for the lock file, then takes the lock and holds it through m_lock. The
// constructor only works out the path; nothing is locked until TryAcquire. When no folder can be
// had, m_path stays empty and m_error carries the reason over to TryAcquire, which reports Failed.
bool SingleInstance::IsPrivateFolder(const QString &folder) {
    struct stat info {};
    // lstat looks at a link itself, not its target, so a link to a private folder still fails the
    // directory test below.
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    // The mask covers all group and other bits: mode 0700 passes, while 0750 leaves 050 and is
    // refused.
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
    // Only the parent is made here. The last folder is left to mkdir, which gives it mode 0700
    // from the start, with no moment when others could enter.
    QDir().mkpath(QFileInfo(folder).path());
    // A folder that already exists is no failure here; the check below decides whether it may be
    // used.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QCoreApplication::translate("SingleInstance", "cannot make %1: %2")
                         .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    if (!IsPrivateFolder(folder)) {
        if (error)
            *error = QCoreApplication::translate("SingleInstance",
                                                 "%1 is not a private folder of this user")
                         .arg(folder);
        return {};
    }
    return folder;
}

SingleInstance::SingleInstance(const QString &name, const QString &folder) {
    // A folder given by the caller is used as it is, without the private-folder check.
    const QString dir = folder.isEmpty() ? LockFolder(&m_error) : folder;
    if (!dir.isEmpty())
        m_path = dir + u'/' + name + QStringLiteral(".lock");
}

// Defined here because the header only declares FileLock, and unique_ptr needs the full type to
// delete it.
SingleInstance::~SingleInstance() = default;

void SingleInstance::Release() {
    m_lock.reset();
}

SingleInstance::Result SingleInstance::TryAcquire(int waitMs) {
    // A lock already held is kept: a second flock through a new descriptor would conflict with our
    // own.
    if (m_lock)
        return Result::Acquired;
    if (m_path.isEmpty()) {
        m_error = QCoreApplication::translate("SingleInstance",
                                              "no lock for a single instance (%1); starting anyway")
                      .arg(m_error);
        return Result::Failed;
    }
    auto lock = std::make_unique<FileLock>(m_path, std::chrono::milliseconds(waitMs));
    if (lock->Locked()) {
        m_lock = std::move(lock);
        return Result::Acquired;
    }
    if (lock->HeldByAnother())
        return Result::HeldByAnother;
    m_error = QCoreApplication::translate("SingleInstance",
                                          "cannot use the lock %1 (%2); starting anyway")
                  .arg(m_path, lock->Problem());
    return Result::Failed;
}

} // namespace kudora
