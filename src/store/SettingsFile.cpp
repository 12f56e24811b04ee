// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace kudora {

namespace {

QByteArray native(const QString &path) {
    return QFile::encodeName(path);
}

QString notRegular() {
    return QCoreApplication::translate("SettingsFile", "it is not a regular file");
}

// Closes the descriptor when the scope ends, unless it was closed (and checked) before.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int Release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    int Close() {
        const int result = m_fd >= 0 ? ::close(m_fd) : 0;
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

int readAll(int fd, QByteArray &bytes) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return 0;
        if (got > 0)
            bytes.append(buffer, got);
        else if (errno != EINTR)
            return errno;
    }
}

int writeAll(int fd, const QByteArray &bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote > 0)
            done += wrote;
        else if (wrote == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

// The letters mkostemp puts in place of "XXXXXX".
bool isTemporaryNameLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

// Removes what earlier saves left of their copies in `folder` (a process killed while it
// wrote, a folder where the copy could be made but not renamed): names as mkostemp makes them
// from `pattern` (".NAME.XXXXXX"), regular files only, and only those untouched for a minute,
// so that a save running now in another process keeps its copy.
void removeStaleCopies(const QByteArray &folder, const QByteArray &pattern) {
    const QByteArray prefix = pattern.chopped(6);
    DIR *dir = ::opendir(folder);
    if (!dir)
        return;
    const time_t before = ::time(nullptr) - 60;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.size() != pattern.size() || !name.startsWith(prefix) ||
            !std::all_of(name.end() - 6, name.end(), isTemporaryNameLetter))
            continue;
        struct stat status;
        if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_mtime < before)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace

QString ErrorText(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("SettingsFile", "the disk is full");
    case EROFS:
        return QCoreApplication::translate("SettingsFile", "the disk is read-only");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("SettingsFile", "permission denied");
    default: {
        QString text = qt_error_string(error);
        if (!text.isEmpty())
            text[0] = text[0].toLower();
        return text;
    }
    }
}

QString MakeUserFolder(const QString &path) {
    struct stat status;
    if (::stat(native(path), &status) == 0) {
        return S_ISDIR(status.st_mode)
                   ? QString()
                   : QCoreApplication::translate("SettingsFile", "%1 is not a folder").arg(path);
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash > 0) {
        const QString problem = MakeUserFolder(path.first(slash));
        if (!problem.isEmpty())
            return problem;
    }
    if (::mkdir(native(path), 0700) != 0 && errno != EEXIST)
        return QCoreApplication::translate("SettingsFile", "the folder %1 cannot be made (%2)")
            .arg(path, ErrorText(errno));
    return QString();
}

SettingsFile::SettingsFile(const QString &path) : m_target(native(path)) {
    struct stat link;
    if (::lstat(m_target, &link) != 0) {
        if (errno != ENOENT)
            m_problem = ErrorText(errno);
        return;
    }
    m_status = link;
    if (S_ISLNK(link.st_mode)) {
        char *real = ::realpath(m_target, nullptr);
        if (!real) {
            // Creating the file the link names would put settings where the user did not ask.
            m_problem = errno == ENOENT
                            ? QCoreApplication::translate(
                                  "SettingsFile", "it is a link to %1, which does not exist")
                                  .arg(QFile::symLinkTarget(path))
                            : ErrorText(errno);
            return;
        }
        m_target = real;
        std::free(real);
        if (::stat(m_target, &m_status) != 0) {
            m_problem = ErrorText(errno);
            return;
        }
    }
    if (!S_ISREG(m_status.st_mode)) {
        m_problem = notRegular();
        return;
    }
    m_exists = true;
}

bool SettingsFile::Read(QByteArray &bytes) {
    bytes.clear();
    if (!Usable())
        return false;
    if (!m_exists)
        return true;
    // Not blocking: the node may have been swapped for a FIFO since it was looked at.
    Descriptor fd(::open(m_target, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            m_exists = false;
            return true;
        }
        m_problem = errno == ELOOP
                        ? notRegular()
                        : QCoreApplication::translate("SettingsFile", "it cannot be read (%1)")
                              .arg(ErrorText(errno));
        return false;
    }
    if (::fstat(fd.get(), &m_status) != 0 || !S_ISREG(m_status.st_mode)) {
        m_problem = notRegular();
        return false;
    }
    if (const int error = readAll(fd.get(), bytes)) {
        bytes.clear();
        m_problem = QCoreApplication::translate("SettingsFile", "it cannot be read (%1)")
                        .arg(ErrorText(error));
        return false;
    }
    return true;
}

bool SettingsFile::Replace(const QByteArray &bytes) {
    if (!Usable())
        return false;
    const qsizetype slash = m_target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : m_target.first(qMax(slash, 1));
    const QByteArray pattern = "." + m_target.sliced(slash + 1) + ".XXXXXX";
    removeStaleCopies(folder, pattern);
    QByteArray temporary = folder + "/" + pattern;
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        m_problem = ErrorText(errno);
        return false;
    }
    const auto fail = [&](int error) {
        fd.Close();
        ::unlink(temporary);
        m_problem = ErrorText(error);
        return false;
    };
    if (m_exists) {
        if (::fchmod(fd.get(), m_status.st_mode & 07777) != 0)
            return fail(errno);
        // Run by root on the user's settings, the file stays the user's.
        if (::geteuid() == 0 && (m_status.st_uid != 0 || m_status.st_gid != 0) &&
            ::fchown(fd.get(), m_status.st_uid, m_status.st_gid) != 0)
            return fail(errno);
    }
    if (const int error = writeAll(fd.get(), bytes))
        return fail(error);
    if (::fsync(fd.get()) != 0)
        return fail(errno);
    if (fd.Close() != 0 && errno != EINTR)
        return fail(errno);
    if (::rename(temporary, m_target) != 0)
        return fail(errno);
    // The folder is not synced: after a power cut the file is the old one or the new one, both
    // whole, and a save costs one sync instead of two.
    m_exists = true;
    return true;
}

FileLock::FileLock(const QString &path, std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const QByteArray name = native(path);
    const QString shown = QFileInfo(path).fileName();
    const Clock::time_point deadline = Clock::now() + wait;
    const QString held =
        QCoreApplication::translate("SettingsFile", "another program holds %1").arg(shown);
    const QString notRegularLock =
        QCoreApplication::translate("SettingsFile", "%1 is not a regular file").arg(shown);
    for (;;) {
        // Never opened unless regular: opening a device can do things, opening a FIFO can block.
        struct stat status;
        if (::lstat(name, &status) == 0 && !S_ISREG(status.st_mode)) {
            m_problem = notRegularLock;
            return;
        }
        Descriptor fd(::open(name, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
        if (fd.get() < 0) {
            m_problem =
                errno == ELOOP || errno == EISDIR || errno == ENXIO
                    ? notRegularLock
                    : QCoreApplication::translate("SettingsFile", "%1 cannot be opened (%2)")
                          .arg(shown, ErrorText(errno));
            return;
        }
        struct stat locked;
        if (::fstat(fd.get(), &locked) != 0 || !S_ISREG(locked.st_mode)) {
            m_problem = notRegularLock;
            return;
        }
        int result;
        while ((result = ::flock(fd.get(), LOCK_EX | LOCK_NB)) != 0 &&
               (errno == EWOULDBLOCK || errno == EINTR) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (result != 0) {
            m_heldByAnother = errno == EWOULDBLOCK || errno == EINTR;
            m_problem = m_heldByAnother ? held
                                        : QCoreApplication::translate("SettingsFile",
                                                                      "%1 cannot be locked (%2)")
                                              .arg(shown, ErrorText(errno));
            return;
        }
        // The holder before may have removed the lock file: a lock on a removed file keeps out
        // no one who opens the path afresh.
        if (::stat(name, &status) == 0 && status.st_dev == locked.st_dev &&
            status.st_ino == locked.st_ino) {
            m_fd = fd.Release();
            return;
        }
        if (Clock::now() >= deadline) {
            m_heldByAnother = true;
            m_problem = held;
            return;
        }
    }
}

FileLock::~FileLock() {
    if (m_fd >= 0)
        ::close(m_fd); // drops the lock
}

} // namespace kudora
