// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace kudora {

// A prepared statement that finalizes itself; values are bound, never pasted into SQL (a
// QByteArray as a blob).
class SqliteStatement {
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    // Ready to run again with new values.
    void reset();
    void bind(int index, const QVariant &value);

    // True while a row is ready; false at the end or on an error (see error()).
    bool step();
    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const;
    // The same, with a blob kept as its bytes (QByteArray): a value to find a row by again.
    QVariant exactValue(int column) const;

    int errorCode() const { return m_error; }
    QString error() const { return m_message; }

private:
    void fail(int code);

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    int m_error = 0;
    QString m_message;
};

} // namespace kudora
