// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <mutex>

struct sqlite3;

namespace kudora::database {

// Reading a view that works longer than this is stopped: a view can be made to never end.
// What a table or the file check does is bounded by the file's size, and never stopped: a
// large database on a slow drive is not refused.
constexpr int kReadSeconds = 5;
// SQLite's own memory, sorting and temporary tables included, process-wide.
constexpr qint64 kHeapLimit = qint64(256) << 20;

// The open file, kept for reading texts when they are shown; the last table that needs it
// closes it.
struct Connection {
    using Clock = std::chrono::steady_clock;

    sqlite3 *db = nullptr;
    Clock::time_point deadline = Clock::time_point::max();
    std::mutex mutex; // a text may be read from any thread

    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Read-only and never created; readers share the file with each other. SQLITE_OK, or the
    // code of the failure, with its words in errorMessage().
    int open(const QString &path);
    QString errorMessage() const;
    // The next statement's few seconds start now, or it has all the time it needs.
    void limitTime(bool limited);
};

// Statements in between read one state of the file and lock and check it once; ended before
// the texts are read, so that no lock is held between them.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3 *db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    sqlite3 *m_db;
};

} // namespace kudora::database
