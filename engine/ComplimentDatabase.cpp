// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComplimentDatabase.h"

#include "DatabaseSchema.h"
#include "SqliteStatement.h"

#include <QFileInfo>
#include <QSet>
#include <sqlite3.h>

namespace kudora {

namespace {

// Closes the handle on every way out of Open, also after a failed open, which can still leave a
// handle to release. Closing a null handle does nothing.
struct Connection {
    sqlite3 *db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

// Makes a name usable as an SQL identifier: a quote inside it is doubled, so a"b becomes "a""b".
QString quoted(const QString &identifier) {
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString sqliteFault(int code, const QString &message) {
    // The low byte is the primary result code; extended codes carry details above it. 267, for
    // instance, is 256 + 11 and counts as SQLITE_CORRUPT, which is 11.
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
        return QStringLiteral("the file is not a SQLite database");
    case SQLITE_CORRUPT:
        return QStringLiteral("the file is damaged (%1)").arg(message);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("the file cannot be opened (%1)").arg(message);
    default:
        return QStringLiteral("the file cannot be read (%1)").arg(message);
    }
}

// Column names of a table, empty when it does not exist.
QStringList tableColumns(sqlite3 *db, const QString &table, QStringList &faults) {
    QStringList columns;
    SqliteStatement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
    while (info.step())
        columns << info.value(1).toString();
    if (info.errorCode() != 0 || !info.isValid())
        faults << sqliteFault(info.errorCode(), info.error());
    return columns;
}

// False for a table declared WITHOUT ROWID, which has no "rowid" to order by.
bool hasRowIds(sqlite3 *db, const QString &table) {
    SqliteStatement query(db, QStringLiteral("SELECT wr FROM pragma_table_list WHERE name = ?1 "
                                             "COLLATE NOCASE AND schema = 'main'"));
    query.bind(1, table);
    // True also when the query itself yields no row, so ordering by rowid is the default and only
    // a clear "without rowid" answer turns it off.
    return !(query.step() && query.value(0).toLongLong() != 0);
}

// Reads the wanted columns of a table into memory. It returns null after adding a fault, and also
// when the list already held one: after a failed Comps, Types is not loaded.
std::shared_ptr<TableData> loadTable(sqlite3 *db, const QString &table, const QStringList &wanted,
                                     QStringList &faults) {
    const QStringList present = tableColumns(db, table, faults);
    if (!faults.isEmpty())
        return nullptr;
    if (present.isEmpty()) {
        faults << QStringLiteral("the table %1 is missing").arg(table);
        return nullptr;
    }
    QStringList missing;
    for (const QString &column : wanted) {
        // SQLite ignores the case of ASCII column names, so the comparison does too; a table with
        // "number" still serves for "Number".
        const bool found = std::any_of(present.begin(), present.end(), [&](const QString &p) {
            return p.compare(column, Qt::CaseInsensitive) == 0;
        });
        if (!found)
            missing << column;
    }
    if (!missing.isEmpty()) {
        faults << QStringLiteral("the table %1 lacks the column%2 %3")
                      .arg(table, missing.size() > 1 ? QStringLiteral("s") : QString(),
                           missing.join(QStringLiteral(", ")));
        return nullptr;
    }

    QStringList select;
    // Selected in the order of wanted, so position c in each row belongs to entry c of
    // data->columns, however the file orders its columns.
    for (const QString &column : wanted)
        select << quoted(column);
    // The order the table keeps its rows in: by row id, or by the primary key of a table
    // without row ids. Never an index's order, whatever the query planner would choose.
    SqliteStatement query(db, QStringLiteral("SELECT %1 FROM %2 %3")
                                  .arg(select.join(QStringLiteral(", ")), quoted(table),
                                       hasRowIds(db, table) ? QStringLiteral("ORDER BY rowid")
                                                            : QStringLiteral("NOT INDEXED")));
    auto data = std::make_shared<TableData>();
    data->name = table;
    data->columns = wanted;
    while (query.step()) {
        QVector<QVariant> row;
        row.reserve(wanted.size());
        for (int c = 0; c < wanted.size(); ++c)
            row.append(query.value(c));
        data->rows.append(std::move(row));
    }
    // step returns false both at the end and on an error. Without this check a table that broke
    // off halfway would pass as complete.
    if (query.errorCode() != 0 || !query.isValid()) {
        faults << sqliteFault(query.errorCode(), query.error());
        return nullptr;
    }
    return data;
}

// Tells a stored integer from text or a real number, which toLongLong would quietly convert.
bool isWholeNumber(const QVariant &value) {
    return value.typeId() == QMetaType::LongLong;
}

void checkNumbers(const TableData &comps, QStringList &faults) {
    const int n = int(comps.rows.size());
    if (n == 0) {
        faults << QStringLiteral("the table Comps holds no compliments");
        return;
    }
    // The limit applies to the number of rows, not to the values in them.
    if (n > schema::kMaxCompliments) {
        faults << QStringLiteral("the table Comps holds %1 compliments, more than %2")
                      .arg(n)
                      .arg(schema::kMaxCompliments);
        return;
    }
    // Numbers outside 1 to the count, twice used, missing or not numbers at all only make
    // compliments unreachable: a draw that finds no record is one more try of the pick.
    // kudora-db check names them.
}

// Stops at the first bad row, as errorText shows only one fault. The column lookups cannot miss,
// because loadTable refuses a table that lacks a wanted column.
void checkTypes(const TableData &types, QStringList &faults) {
    const int textColumn = types.columnIndex(QString::fromLatin1(schema::kTypeText));
    const int designatorColumn = types.columnIndex(QString::fromLatin1(schema::kTypeDesignator));
    for (int row = 0; row < types.rows.size(); ++row) {
        const QVariant designator = types.rows[row][designatorColumn];
        const QString name = types.rows[row][textColumn].toString();
        // Tested apart from the range, since a null converts to 0 and would look like a valid
        // designator.
        if (designator.isNull()) {
            faults << QStringLiteral("the type \"%1\" has no Type_Designator").arg(name);
            return;
        }
        const qlonglong value = designator.toLongLong();
        // The range alone is not enough: a text such as "abc" converts to 0, which lies inside it.
        if (!isWholeNumber(designator) || value < -32768 || value > 32767) {
            faults << QStringLiteral("the type \"%1\" has a Type_Designator that is not a whole "
                                     "number from -32768 to 32767")
                          .arg(name);
            return;
        }
    }
}

} // namespace

// Failures are reported through m_faults in the returned object. The steps go from cheap to
// costly: the file, the connection, its integrity, the tables, then their contents. Both tables
// are handed over at the very end, so a result holds the two of them or neither, and the
// connection is closed on return because all later reading is done from memory.
ComplimentDatabase ComplimentDatabase::Open(const QString &path) {
    ComplimentDatabase result;
    result.m_path = path;
    QStringList &faults = result.m_faults;

    const QFileInfo info(path);
    // Asked before SQLite is, which would give the same "cannot open" code for a missing file and
    // a folder.
    if (!info.exists()) {
        faults << QStringLiteral("the file does not exist");
        return result;
    }
    if (!info.isFile()) {
        faults << QStringLiteral("it is not a file");
        return result;
    }

    // Read-only and never created; readers share the file with each other.
    Connection connection;
    // No mutex is needed, as the connection never leaves this function.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &connection.db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        faults << sqliteFault(rc, QString::fromUtf8(sqlite3_errmsg(connection.db)));
        return result;
    }
    // Waits up to two seconds for a program that holds a lock on the file before giving up.
    sqlite3_busy_timeout(connection.db, 2000);

    {
        // Opening does not yet read the file, so this is the first step that notices one that is
        // not a database. A sound file gives the single row "ok", a damaged one a row for each
        // problem found.
        SqliteStatement check(connection.db, QStringLiteral("PRAGMA quick_check"));
        QStringList problems;
        while (check.step()) {
            const QString line = check.value(0).toString();
            if (line != QLatin1String("ok"))
                problems << line;
        }
        if (check.errorCode() != 0 || !check.isValid()) {
            faults << sqliteFault(check.errorCode(), check.error());
            return result;
        }
        if (!problems.isEmpty()) {
            faults << QStringLiteral("the file is damaged (%1)").arg(problems.first());
            return result;
        }
    }

    auto comps = loadTable(connection.db, QString::fromLatin1(schema::kComps),
                           schema::CompsColumns(), faults);
    auto types = loadTable(connection.db, QString::fromLatin1(schema::kTypes),
                           schema::TypesColumns(), faults);
    // Must come before the content checks, which dereference both tables; either may be null after
    // a fault.
    if (!faults.isEmpty())
        return result;
    checkNumbers(*comps, faults);
    checkTypes(*types, faults);
    if (!faults.isEmpty())
        return result;
    result.m_comps = std::move(comps);
    result.m_types = std::move(types);
    return result;
}

// The type names in the table's own order. kNoRestriction is put first only if the table lacks it;
// otherwise it stays where its row stands. Without loaded tables it is the sole choice.
QStringList ComplimentDatabase::RestrictionChoices() const {
    QStringList choices;
    if (m_types) {
        const int column = m_types->columnIndex(QString::fromLatin1(schema::kTypeText));
        for (const auto &row : m_types->rows)
            choices << (column >= 0 ? row[column].toString() : QString());
    }
    const QString none = QString::fromLatin1(schema::kNoRestriction);
    if (!choices.contains(none))
        choices.prepend(none);
    return choices;
}

QString ComplimentDatabase::errorText() const {
    if (m_faults.isEmpty())
        return {};
    // Both values are filled in by one call, so a path that happens to contain "%2" is not taken
    // for a placeholder.
    return QStringLiteral("The compliment database \"%1\" cannot be used: %2.")
        .arg(m_path, m_faults.first());
}

// Makes a new record set at each call over the same loaded table, without reading the file again.
// The result is null for a database that is not open and for any name other than the two tables,
// so callers check isOpen first.
std::unique_ptr<RecordSet> ComplimentDatabase::OpenRecordSet(const QString &table,
                                                             QObject *parent) const {
    if (!isOpen())
        return nullptr;
    if (table.compare(QLatin1String(schema::kComps), Qt::CaseInsensitive) == 0)
        return std::make_unique<RecordSet>(m_comps, parent);
    if (table.compare(QLatin1String(schema::kTypes), Qt::CaseInsensitive) == 0)
        return std::make_unique<RecordSet>(m_types, parent);
    return nullptr;
}

} // namespace kudora
