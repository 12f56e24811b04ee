// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace kudora {

// The rows of one table as read from the database, in the table's own order.
struct TableData {
    QString name;
    QStringList columns;
    QVector<QVector<QVariant>> rows;

    // Columns read one row at a time when asked, in ascending order, and null in `rows` (which
    // end after their last column read at open): the compliment texts, which may be long, or
    // every column but the number when only one pick is made. Empty when `rows` holds every
    // column.
    QVector<int> fetchedColumns;
    // What finds each row again for that: its row id, or its primary key's values (a list).
    QVector<QVariant> rowKeys;
    // The fetched columns of one row, in their order; nulls when the read fails.
    std::function<QVector<QVariant>(const QVariant &key)> fetch;

    // -1 when the table has no such column; names compare without regard to case, as SQL does.
    int columnIndex(const QString &column) const;
    // Where `column` is among the fetched columns; -1 when `rows` holds it.
    int fetchedPosition(int column) const { return int(fetchedColumns.indexOf(column)); }
    // The fetched columns of `row`, read from the file.
    QVector<QVariant> fetchRow(int row) const;
    // One field, also of a column read when asked (null when that read fails).
    QVariant value(int row, int column) const;
};

} // namespace kudora
