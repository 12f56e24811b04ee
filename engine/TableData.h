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

    // A column read one row at a time when asked, and null in `rows`: the compliment texts,
    // which may be long. -1 when `rows` holds every column.
    int fetchedColumn = -1;
    // What finds each row again for that: its row id, or its primary key's values (a list).
    QVector<QVariant> rowKeys;
    std::function<QVariant(const QVariant &key)> fetch;

    // -1 when the table has no such column; names compare without regard to case, as SQL does.
    int columnIndex(const QString &column) const;
    // One field, also of the column read when asked (null when that read fails).
    QVariant value(int row, int column) const;
};

} // namespace kudora
