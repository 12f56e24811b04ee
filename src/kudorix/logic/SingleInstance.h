// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

namespace kudora {

class FileLock;

// One running main program per user: a kernel lock (flock) on a file in the user's runtime
// folder. The kernel drops it when the process ends in any way, so no content of the file, nor
// a crash or power loss while it was made, can keep the next start out.
class SingleInstance {
public:
    enum class Result { Acquired, HeldByAnother, Failed };

    // `folder` empty: the user's runtime folder, or a private folder of the user's own.
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;
    // Waits up to `waitMs` for another instance to let go: one that is ending lets go once it
    // has saved.
    Result TryAcquire(int waitMs = 0);
    // Lets go before this object is gone: an instance that has saved and is only ending no
    // longer counts, so a start from now on runs in its place.
    void Release();
    // Why the lock could not be taken, for Result::Failed.
    QString errorText() const { return m_error; }
    QString lockPath() const { return m_path; }

    // The folder for the lock: $XDG_RUNTIME_DIR, else a folder only the user can reach, made
    // when missing. Empty, with `error` set, when no such folder can be had.
    static QString LockFolder(QString *error = nullptr);
    // Whether `folder` is a real folder (no link) owned by this user that nobody else can
    // enter or write.
    static bool IsPrivateFolder(const QString &folder);

private:
    QString m_path;
    QString m_error;
    std::unique_ptr<FileLock> m_lock; // held while this instance runs
};

} // namespace kudora
