// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/DatabaseFaults.h"
#include "compliments/TableData.h"

#include <QStringList>
#include <memory>

namespace kudora::database {

struct Connection;

// Reads the `wanted` columns of a table, at most as many rows as there may be compliments. The
// columns `fetched` are left in the file and read when asked, where its rows can be found
// again. Null, with the fault added, when the table cannot be read or has too many rows
// (`tooManyRows` says so, with the table for %1 and the limit for %2).
std::shared_ptr<TableData> loadTable(const std::shared_ptr<Connection> &connection, Place place,
                                     const QStringList &wanted, const QStringList &fetched,
                                     const QString &tooManyRows, QStringList &faults);

} // namespace kudora::database
