// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/DatabaseConnection.h"

#include <sqlite3.h>

namespace kudora::database {

namespace {

int stopWhenLate(void *connection) {
    return Connection::Clock::now() > static_cast<Connection *>(connection)->deadline ? 1 : 0;
}

} // namespace

Connection::~Connection() {
    sqlite3_close_v2(db);
}

int Connection::open(const QString &path) {
    // Only lowered, never raised above a limit set elsewhere in the process.
    const sqlite3_int64 heapLimit = sqlite3_hard_heap_limit64(-1);
    if (heapLimit == 0 || heapLimit > kHeapLimit)
        sqlite3_hard_heap_limit64(kHeapLimit);

    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_progress_handler(db, 1000, stopWhenLate, this);
    // Sorting and temporary tables stay in memory, under the heap limit: never a temporary
    // file that grows without end.
    sqlite3_exec(db, "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -4096", nullptr, nullptr,
                 nullptr);
    return SQLITE_OK;
}

QString Connection::errorMessage() const {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

void Connection::limitTime(bool limited) {
    deadline =
        limited ? Clock::now() + std::chrono::seconds(kReadSeconds) : Clock::time_point::max();
}

ReadTransaction::ReadTransaction(sqlite3 *db) : m_db(db) {
    sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
}

ReadTransaction::~ReadTransaction() {
    sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace kudora::database
