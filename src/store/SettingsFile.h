// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <sys/stat.h>

// The settings file on disk. Nothing here waits on a node that is not a regular file (a FIFO
// would block both programs before their first window), nothing replaces one (a device behind a
// link stays a device), and a file is only ever replaced by a complete, synced copy. Problems are
// told as the end of a sentence, such as "the disk is full".
namespace kudora {

// One settings file, found through any links to the regular file they lead to: a user's link
// stays a link and its target is the file that is read and replaced.
class SettingsFile {
public:
    explicit SettingsFile(const QString &path);

    // False when what is at the path is not a regular file or a link leading to one; a missing
    // file is usable and reads as empty.
    bool Usable() const { return m_problem.isEmpty(); }
    bool Read(QByteArray &bytes);
    // Writes a copy beside the file (its mode, or the user's only for a new one) and renames it
    // over the file once all of it is on the disk. On failure the file is as it was.
    bool Replace(const QByteArray &bytes);
    QString Problem() const { return m_problem; }

private:
    QByteArray m_target; // the regular file, or where a new one goes
    bool m_exists = false;
    struct stat m_status = {};
    QString m_problem;
};

// A kernel lock (flock) on a file, dropped when the process ends however it ends: it keeps other
// processes out of the settings while this one reads, changes and writes them, and a second
// Kudorix out while one runs. Waits at most `wait` for another holder. Only a regular file is
// ever opened and locked, so nothing at the place can block or be changed by it.
class FileLock {
public:
    FileLock(const QString &path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool Locked() const { return m_fd >= 0; }
    // Not locked because another process holds the lock (and did not let go within the wait).
    bool HeldByAnother() const { return m_heldByAnother; }
    QString Problem() const { return m_problem; }

private:
    int m_fd = -1;
    bool m_heldByAnother = false;
    QString m_problem;
};

// Makes the folder and any missing parents, readable by the user only. Empty on success.
QString MakeUserFolder(const QString &path);
// A system error as words: "the disk is full", "permission denied".
QString ErrorText(int error);

} // namespace kudora
