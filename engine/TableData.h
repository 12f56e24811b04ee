// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace kudora {

// The rows of one table as read from the database, in the table's own order.
struct TableData {
    QString name;
    QStringList columns;
    QVector<QVector<QVariant>> rows;

    // -1 when the table has no such column; names compare without regard to case, as SQL does.
    int columnIndex(const QString &column) const;
};

} // namespace kudora
