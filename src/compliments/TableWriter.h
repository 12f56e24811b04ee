// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

struct sqlite3;

namespace kudora {

class SqliteStatement;

// Writes the tables of a new compliment database as the reader expects them: kudora-db's build
// and the user's own copy make the same file. The caller holds the transaction.
class TableWriter {
public:
    explicit TableWriter(sqlite3 *db);
    ~TableWriter();

    // The Comps and Types tables, empty.
    bool CreateTables();
    // The next compliment, numbered from 1 in the order added.
    bool AddCompliment(const QString &text, const QStringList &genders, const QList<int> &types);
    bool AddType(const QString &name, int designator);
    // The unique index on Number that the picker finds a compliment by.
    bool IndexNumbers();

    // Of the last step that failed: SQLite's extended result code and its message.
    int errorCode() const { return m_errorCode; }
    const QString &error() const { return m_error; }

private:
    bool run(const QString &sql);
    bool stepped(SqliteStatement &statement);

    sqlite3 *m_db;
    std::unique_ptr<SqliteStatement> m_compliment;
    std::unique_ptr<SqliteStatement> m_type;
    int m_number = 0;
    int m_errorCode = 0;
    QString m_error;
};

} // namespace kudora
