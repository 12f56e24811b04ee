// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/logic/SaverRunLock.h"

#include "platform/CompositorRules.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace kudora {

SaverRunLock::SaverRunLock(QString path) : m_path(std::move(path)) {}

SaverRunLock::~SaverRunLock() {
    Release();
}

SaverRunLock &SaverRunLock::operator=(SaverRunLock &&other) noexcept {
    if (this != &other) {
        Release();
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

QString SaverRunLock::PathFor(const QString &runtimeDir, const QString &waylandDisplay) {
    if (runtimeDir.isEmpty() || !QDir(runtimeDir).exists())
        return QString();
    // A display named by a path ("/run/user/1000/wayland-0") gives only its name.
    const QString display = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0")
                                                     : waylandDisplay.section(QLatin1Char('/'), -1);
    return QDir(runtimeDir).filePath(QStringLiteral("kudora-saver-%1.lock").arg(display));
}

QString SaverRunLock::PathForThisSession() {
    if (!CompositorOwnsWindows())
        return QString();
    return PathFor(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                   qEnvironmentVariable("WAYLAND_DISPLAY"));
}

bool SaverRunLock::Take() {
    if (m_path.isEmpty() || m_fd >= 0)
        return true;
    // Not inherited: a speech service the saver starts must not keep the lock after it.
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder the saver cannot write to blocks no saver.
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void SaverRunLock::Release() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace kudora
