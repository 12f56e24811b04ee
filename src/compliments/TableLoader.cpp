// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/TableLoader.h"

#include "compliments/DatabaseConnection.h"
#include "compliments/DatabaseSchema.h"
#include "compliments/SqliteStatement.h"

#include <QCoreApplication>
#include <algorithm>
#include <sqlite3.h>

namespace kudora::database {

namespace {

// Types are held to the compliments' count.
constexpr int kMaxRows = schema::kMaxCompliments;

QString quoted(const QString &identifier) {
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

struct Column {
    QString name;
    int key = 0; // place in the primary key, from 1; 0 outside it
};

// Columns of a table, empty when it does not exist.
QVector<Column> tableColumns(Connection &connection, const Place &place, QStringList &faults) {
    QVector<Column> columns;
    connection.limitTime(false);
    SqliteStatement info(connection.db,
                         QStringLiteral("PRAGMA table_info(%1)").arg(quoted(place.table)));
    while (info.step())
        columns.append({info.value(1).toString(), int(info.value(5).toLongLong())});
    if (info.errorCode() != 0 || !info.isValid())
        faults << sqliteFault(info.errorCode(), info.error(), place);
    return columns;
}

// "table" or "view" (or "virtual"), and whether a table is declared WITHOUT ROWID. Without the
// check of the whole file before it, this is the first read of the file, and says why it fails.
std::pair<QString, bool> tableKind(Connection &connection, const Place &place,
                                   QStringList &faults) {
    connection.limitTime(false);
    SqliteStatement query(connection.db,
                          QStringLiteral("SELECT type, wr FROM pragma_table_list WHERE name = "
                                         "?1 COLLATE NOCASE AND schema = 'main'"));
    query.bind(1, place.table);
    if (!query.step()) {
        if (query.errorCode() != 0 || !query.isValid())
            faults << sqliteFault(query.errorCode(), query.error(), place);
        return {QStringLiteral("table"), false};
    }
    return {query.value(0).toString(), query.value(1).toLongLong() != 0};
}

bool named(const QVector<Column> &columns, const QString &name) {
    return std::any_of(columns.begin(), columns.end(), [&](const Column &c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Reads the fields left in the file of one row by its key; owns the statement, finalised before
// the connection.
struct RowReader {
    RowReader(std::shared_ptr<Connection> c, const QString &sql, int fields)
        : connection(std::move(c)), statement(connection->db, sql), fields(fields) {}
    std::shared_ptr<Connection> connection;
    SqliteStatement statement;
    int fields;

    QVector<QVariant> read(const QVariant &key) {
        const std::lock_guard lock(connection->mutex);
        statement.reset();
        if (key.typeId() == QMetaType::QVariantList) {
            const QVariantList values = key.toList();
            for (int i = 0; i < values.size(); ++i)
                statement.bind(i + 1, values[i]);
        } else {
            statement.bind(1, key);
        }
        connection->limitTime(false);
        QVector<QVariant> values(fields);
        if (statement.step()) {
            for (int i = 0; i < fields; ++i)
                values[i] = statement.value(i);
        }
        statement.reset(); // ends the read, so that no lock is held between rows
        return values;
    }
};

} // namespace

std::shared_ptr<TableData> loadTable(const std::shared_ptr<Connection> &connection, Place place,
                                     const QStringList &wanted, const QStringList &fetched,
                                     const QString &tooManyRows, QStringList &faults) {
    sqlite3 *db = connection->db;
    const auto [type, withoutRowid] = tableKind(*connection, place, faults);
    if (!faults.isEmpty())
        return nullptr;
    place.view = type == QLatin1String("view");
    const QVector<Column> present = tableColumns(*connection, place, faults);
    if (!faults.isEmpty())
        return nullptr;
    if (present.isEmpty()) {
        faults << QCoreApplication::translate("ComplimentDatabase", "the table %1 is missing")
                      .arg(place.table);
        return nullptr;
    }
    QStringList missing;
    for (const QString &column : wanted) {
        if (!named(present, column))
            missing << column;
    }
    if (!missing.isEmpty()) {
        // Two whole sentences, not an "s" added: other languages change more than an ending.
        const QString sentence =
            missing.size() > 1 ? QCoreApplication::translate("ComplimentDatabase",
                                                             "the table %1 lacks the columns %2")
                               : QCoreApplication::translate("ComplimentDatabase",
                                                             "the table %1 lacks the column %2");
        faults << sentence.arg(place.table, missing.join(QStringLiteral(", ")));
        return nullptr;
    }

    // How a row is found again: by the row id under a name no column of the table took, or by
    // the primary key of a table without row ids. A view's rows cannot be: it is read whole.
    QStringList keys;
    if (type == QLatin1String("table") && !withoutRowid) {
        for (const char *alias : {"rowid", "_rowid_", "oid"}) {
            if (!named(present, QLatin1String(alias))) {
                keys << QLatin1String(alias);
                break;
            }
        }
    } else if (type == QLatin1String("table")) {
        QVector<Column> primary;
        std::copy_if(present.begin(), present.end(), std::back_inserter(primary),
                     [](const Column &c) { return c.key > 0; });
        std::sort(primary.begin(), primary.end(),
                  [](const Column &a, const Column &b) { return a.key < b.key; });
        for (const Column &column : primary)
            keys << quoted(column.name);
    }
    QVector<int> fetchedColumns;
    if (!keys.isEmpty()) {
        for (int c = 0; c < wanted.size(); ++c) {
            if (fetched.contains(wanted[c]))
                fetchedColumns << c;
        }
    }

    // Only the columns read now are selected; where each lands in the row.
    QStringList select;
    QVector<int> selected(wanted.size(), -1);
    for (int c = 0; c < wanted.size(); ++c) {
        if (!fetchedColumns.contains(c)) {
            selected[c] = int(select.size());
            select << quoted(wanted[c]);
        }
    }
    const int firstKey = int(select.size());
    // A row ends after its last column read now: the number alone when only it is.
    const int stored = int(std::distance(
        selected.begin(),
        std::find_if(selected.rbegin(), selected.rend(), [](int s) { return s >= 0; }).base()));
    if (!fetchedColumns.isEmpty())
        select << keys;
    // The order the table keeps its rows in: by row id, or by the primary key of a table
    // without row ids. Never an index's order, whatever the query planner would choose; a
    // view's own order, which may not sort an endless row set.
    QString order;
    if (type == QLatin1String("table"))
        order = withoutRowid || keys.isEmpty() ? QStringLiteral("NOT INDEXED")
                                               : QStringLiteral("ORDER BY ") + keys.first();
    connection->limitTime(type != QLatin1String("table"));
    SqliteStatement query(db,
                          QStringLiteral("SELECT %1 FROM %2 %3")
                              .arg(select.join(QStringLiteral(", ")), quoted(place.table), order));
    auto data = std::make_shared<TableData>();
    data->name = place.table;
    data->columns = wanted;
    while (query.step()) {
        // The first row past the limit ends the reading: an endless view ends here.
        if (data->rows.size() == kMaxRows) {
            faults << QString(tooManyRows).arg(place.table).arg(kMaxRows);
            return nullptr;
        }
        QVector<QVariant> row(stored);
        for (int c = 0; c < stored; ++c) {
            if (selected[c] >= 0)
                row[c] = query.value(selected[c]);
        }
        data->rows.append(std::move(row));
        if (fetchedColumns.isEmpty())
            continue;
        if (keys.size() == 1 && !withoutRowid) {
            data->rowKeys.append(query.value(firstKey));
        } else {
            QVariantList key;
            for (int k = 0; k < keys.size(); ++k)
                key.append(query.exactValue(firstKey + k));
            data->rowKeys.append(QVariant(key));
        }
    }
    if (query.errorCode() != 0 || !query.isValid()) {
        faults << sqliteFault(query.errorCode(), query.error(), place);
        return nullptr;
    }
    if (!fetchedColumns.isEmpty()) {
        QStringList where;
        for (int k = 0; k < keys.size(); ++k)
            where << QStringLiteral("%1 = ?%2").arg(keys[k]).arg(k + 1);
        QStringList fields;
        for (const int c : fetchedColumns)
            fields << quoted(wanted[c]);
        auto reader = std::make_shared<RowReader>(connection,
                                                  QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                                      .arg(fields.join(QStringLiteral(", ")),
                                                           quoted(place.table),
                                                           where.join(QStringLiteral(" AND "))),
                                                  int(fetchedColumns.size()));
        data->fetchedColumns = fetchedColumns;
        data->fetch = [reader](const QVariant &key) {
            return reader->read(key);
        };
    }
    return data;
}

} // namespace kudora::database
