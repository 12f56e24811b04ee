// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/TableData.h"

namespace kudora {

// Finds columns by name and gives single fields, from `rows` or, for a column left in the file,
// through `fetch`.
int TableData::columnIndex(const QString &column) const {
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVector<QVariant> TableData::fetchRow(int row) const {
    if (!fetch)
        return QVector<QVariant>(fetchedColumns.size());
    return fetch(rowKeys.value(row));
}

QVariant TableData::value(int row, int column) const {
    // Tested first: `rows` may end before a fetched column, and indexing it there would be out of
    // range.
    if (const int position = fetchedPosition(column); position >= 0)
        return fetchRow(row).value(position);
    return rows[row][column];
}

} // namespace kudora
