// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FixtureDatabase.h"

#include "compliments/DatabaseSchema.h"

#include <QFile>
#include <QVariant>
#include <sqlite3.h>
#include <stdexcept>

namespace kudora::test {

namespace {

// Builds SQLite files step by step: each method of the class ends in run, which opens the file,
// executes SQL with bound values and closes it again. Nothing stays open between calls, so a
// program can read the file after any step. The methods return the object for chaining, and
// createSchema or equivalent SQL must come before rows are added. SQL errors are thrown as
// std::runtime_error.
void run(const QString &path, const QString &sql, const QVariantList &values = {}) {
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open fixture");
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const char *tail = text.constData();
    while (tail && *tail) {
        // Prepare compiles one statement and moves tail past it, so "A; B" takes two rounds.
        if (sqlite3_prepare_v2(db, tail, -1, &stmt, &tail) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db);
            sqlite3_close(db);
            throw std::runtime_error("fixture SQL: " + message);
        }
        // Blank space or a comment after the last semicolon yields no statement, but tail has
        // still moved on.
        if (!stmt)
            continue;
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values[i];
            if (v.isNull())
                sqlite3_bind_null(stmt, i + 1);
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
            else
                sqlite3_bind_text(stmt, i + 1, v.toString().toUtf8().constData(), -1,
                                  SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(stmt);
        // Finalized before the result is checked, because sqlite3_close refuses a connection that
        // still has statements.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            const std::string message = sqlite3_errmsg(db);
            sqlite3_close(db);
            throw std::runtime_error("fixture SQL: " + message);
        }
    }
    sqlite3_close(db);
}

} // namespace

FixtureDatabase::FixtureDatabase(QString path) : m_path(std::move(path)) {
    // Tables left in an old file would make createSchema fail.
    QFile::remove(m_path);
}

FixtureDatabase &FixtureDatabase::exec(const QString &sql) {
    run(m_path, sql);
    return *this;
}

FixtureDatabase &FixtureDatabase::createSchema() {
    return exec(QStringLiteral(
        "CREATE TABLE Comps (Number INTEGER, Compliment TEXT, Gender1 TEXT, Gender2 TEXT, "
        "Gender3 TEXT, Type1 INTEGER, Type2 INTEGER, Type3 INTEGER, Type4 INTEGER, "
        "Type5 INTEGER, Type6 INTEGER, Type7 INTEGER, Type8 INTEGER, Type9 INTEGER, "
        "Type10 INTEGER);"
        "CREATE TABLE Types (Type_text TEXT, Type_Designator INTEGER);"));
}

FixtureDatabase &FixtureDatabase::addCompliment(int number, const QString &text,
                                                const QString &genders, const QString &types) {
    QVariantList values{number, text.isNull() ? QVariant() : QVariant(text)};
    // Splitting an empty string gives one empty entry, which would be stored as a value instead of
    // NULL.
    const QStringList g = genders.isEmpty() ? QStringList() : genders.split(u',');
    const QStringList t = types.isEmpty() ? QStringList() : types.split(u',');
    // With "M,F" the first two gender fields are filled and the others become NULL.
    for (int i = 0; i < schema::kGenderFields; ++i)
        values << (i < g.size() ? QVariant(g[i]) : QVariant());
    for (int i = 0; i < schema::kTypeFields; ++i)
        values << (i < t.size() ? QVariant(t[i].toInt()) : QVariant());
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    // Values match columns by position, so CompsColumns must list number, text, genders and types
    // in this order.
    run(m_path,
        QStringLiteral("INSERT INTO Comps (%1) VALUES (%2)")
            .arg(schema::CompsColumns().join(u','), marks.join(u',')),
        values);
    // After numbers 5 and 2 the next is still 6; rows inserted through exec are not counted.
    m_next = std::max(m_next, number + 1);
    return *this;
}

FixtureDatabase &FixtureDatabase::add(const QString &text, const QString &genders,
                                      const QString &types) {
    return addCompliment(m_next, text, genders, types);
}

FixtureDatabase &FixtureDatabase::addType(const QString &name, int designator) {
    run(m_path, QStringLiteral("INSERT INTO Types (Type_text, Type_Designator) VALUES (?, ?)"),
        {name, designator});
    return *this;
}

} // namespace kudora::test
