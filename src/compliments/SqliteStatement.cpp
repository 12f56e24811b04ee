// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/SqliteStatement.h"

#include <sqlite3.h>

namespace kudora {

// Runs one SQL statement through SQLite's C interface: the constructor prepares it, bind fills its
// parameters, step moves to the next row and the value methods read that row's columns. A failure
// in any of the first three is kept as a code and a message, and step then refuses to run until
// reset clears them. A statement that has been stepped needs a reset before new values are bound.
// When preparing fails there is no statement, and reset leaves that error in place.
SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db) {
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The message is taken before any further SQLite call, which could replace it on the
        // connection.
        fail(rc);
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    // Does nothing for a null statement, so a failed prepare needs no case of its own.
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::fail(int code) {
    m_error = code;
    m_message = QString::fromUtf8(sqlite3_errmsg(m_db));
}

void SqliteStatement::bind(int index, const QVariant &value) {
    if (!m_stmt)
        return;
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(m_stmt, index);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
        break;
    case QMetaType::Double:
        rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; `bytes` is gone before the
        // statement runs.
        rc = sqlite3_bind_blob(m_stmt, index, bytes.constData(), int(bytes.size()),
                               SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
    if (rc != SQLITE_OK)
        fail(rc);
}

void SqliteStatement::reset() {
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    // sqlite3_reset alone keeps the old bindings, and a parameter not bound again would repeat the
    // last run's value.
    sqlite3_clear_bindings(m_stmt);
    m_error = 0;
    m_message.clear();
}

bool SqliteStatement::step() {
    // A failed bind stops here, so the statement does not run with that parameter missing.
    if (!m_stmt || m_error != 0)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail(rc);
    return false;
}

int SqliteStatement::columnCount() const {
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

QString SqliteStatement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QVariant SqliteStatement::value(int column) const {
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        // The length is asked after the text, so that it counts the bytes of the UTF-8 form just
        // made.
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)));
    }
    }
}

QVariant SqliteStatement::exactValue(int column) const {
    if (sqlite3_column_type(m_stmt, column) != SQLITE_BLOB)
        return value(column);
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_stmt, column)));
}

} // namespace kudora
