// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/ComplimentText.h"

namespace kudora {

class ComplimentDatabase;

namespace DatabaseBuilder {

// Writes a new database file with Number 1..N in source order; an existing file is replaced
// whole only once the new one is complete.
bool Build(const ComplimentSource &source, const QString &path, bool indexNumbers, QString *error);

// Opens an existing database once for writing: SQLite undoes a change that was interrupted
// (a journal left beside it), and a database in write-ahead-log mode leaves that mode, so that
// it reads on a read-only drive too. Needs write access to the file and its folder.
bool Repair(const QString &path, QString *error);

// The text form of an open database, in Number order.
ComplimentSource Export(const ComplimentDatabase &database);

// Facts a maker of a database would want to know, none of which stops the programs.
QStringList Warnings(const ComplimentDatabase &database);

} // namespace DatabaseBuilder
} // namespace kudora
