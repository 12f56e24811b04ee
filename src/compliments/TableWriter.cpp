// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/TableWriter.h"

#include "compliments/DatabaseSchema.h"
#include "compliments/SqliteStatement.h"

#include <QVariant>
#include <sqlite3.h>

namespace kudora {

namespace {

// Creates the tables Comps and Types and fills them one row at a time. CreateTables has to come
// first, since the inserts are prepared against those tables; each insert is prepared at its first
// use and then reused. Each statement runs through stepped, which turns its outcome into a bool
// and keeps the code and message of a failure.
QString createCompsSql() {
    QStringList columns{QStringLiteral("Number INTEGER NOT NULL"),
                        QStringLiteral("Compliment TEXT")};
    for (int i = 1; i <= schema::kGenderFields; ++i)
        columns << schema::GenderField(i) + QStringLiteral(" TEXT");
    for (int i = 1; i <= schema::kTypeFields; ++i)
        columns << schema::TypeField(i) + QStringLiteral(" INTEGER");
    return QStringLiteral("CREATE TABLE Comps (%1)").arg(columns.join(QStringLiteral(", ")));
}

} // namespace

TableWriter::TableWriter(sqlite3 *db) : m_db(db) {}

TableWriter::~TableWriter() = default;

bool TableWriter::stepped(SqliteStatement &statement) {
    // The result is not used: false is also the normal end of a statement without rows, so the
    // error code decides.
    statement.step();
    if (statement.isValid() && statement.errorCode() == 0)
        return true;
    m_errorCode = sqlite3_extended_errcode(m_db);
    m_error = statement.error();
    return false;
}

bool TableWriter::run(const QString &sql) {
    SqliteStatement statement(m_db, sql);
    return stepped(statement);
}

bool TableWriter::CreateTables() {
    return run(createCompsSql()) &&
           run(QStringLiteral("CREATE TABLE Types (Type_text TEXT, Type_Designator INTEGER)"));
}

bool TableWriter::AddCompliment(const QString &text, const QStringList &genders,
                                const QList<int> &types) {
    // The bindings below go by position, so CompsColumns() must give number, text, genders and
    // types in that order. Three columns would make "?, ?, ?".
    if (!m_compliment) {
        const QStringList columns = schema::CompsColumns();
        m_compliment = std::make_unique<SqliteStatement>(
            m_db, QStringLiteral("INSERT INTO Comps (%1) VALUES (?%2)")
                      .arg(columns.join(QStringLiteral(", ")),
                           QStringLiteral(", ?").repeated(int(columns.size()) - 1)));
    }
    SqliteStatement &insert = *m_compliment;
    insert.reset();
    // The number goes up before the insert runs, so a failed insert uses one up.
    insert.bind(1, qlonglong(++m_number));
    insert.bind(2, text);
    // Genders or types beyond the end of a short list are stored as null; entries past the table's
    // fields are ignored.
    for (int i = 0; i < schema::kGenderFields; ++i)
        insert.bind(3 + i, i < genders.size() ? QVariant(genders[i]) : QVariant());
    for (int i = 0; i < schema::kTypeFields; ++i)
        insert.bind(3 + schema::kGenderFields + i,
                    i < types.size() ? QVariant(qlonglong(types[i])) : QVariant());
    return stepped(insert);
}

bool TableWriter::AddType(const QString &name, int designator) {
    if (!m_type)
        m_type = std::make_unique<SqliteStatement>(
            m_db, QStringLiteral("INSERT INTO Types (Type_text, Type_Designator) VALUES (?1, ?2)"));
    m_type->reset();
    m_type->bind(1, name);
    m_type->bind(2, qlonglong(designator));
    return stepped(*m_type);
}

bool TableWriter::IndexNumbers() {
    // Fails if two rows already hold the same Number.
    return run(QStringLiteral("CREATE UNIQUE INDEX CompsNumber ON Comps (Number)"));
}

} // namespace kudora
