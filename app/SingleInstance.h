// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace kudora {

// One running main program per user: a lock file in the user's runtime folder, released when
// the process ends, also when it dies (a lock left by a dead process is taken over).
class SingleInstance {
public:
    enum class Result { Acquired, HeldByAnother, Failed };

    // `folder` empty: the user's runtime folder, or a private folder of the user's own.
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    Result TryAcquire();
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
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace kudora
