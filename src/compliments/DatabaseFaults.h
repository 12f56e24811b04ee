// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace kudora {
struct TableData;
}

// What is wrong with a compliment database, in the short phrases ComplimentDatabase gathers:
// what SQLite reported, what stands at the path instead of a file, and rules the tables break.
namespace kudora::database {

// What is being read, for a message that says what went wrong and what to do.
struct Place {
    QString path;
    bool writeAheadLog = false; // the file's header says so
    QString table;              // empty while the file as a whole is checked
    bool view = false;
};

// What SQLite's result code means for the user, with its words where they say more.
QString sqliteFault(int code, const QString &message, const Place &place);

// What stands at a path when it is not a regular file. Only a regular file is opened: a named
// pipe would block the open for good.
enum class Oddity { None, Folder, Pipe, Device, Socket, OtherKind, Unexaminable };

struct PathCheck {
    Oddity oddity = Oddity::None;
    bool missing = false;
    QString reason; // why it cannot be examined
};

PathCheck examine(const QString &path);
// The database's own path holds something other than a file.
QString notADatabaseFile(const PathCheck &check);
// A path where SQLite keeps a file of its own beside the database holds something else.
QString notSqlitesFile(const QString &name, const PathCheck &check);
// The header's read and write versions are 2 for a database in write-ahead-log mode.
bool keepsWriteAheadLog(const QString &path);

// What SQLite's check found, said for the user: an index that does not match its table loses
// no compliment (the programs never read one), and building the file again mends it.
QString damageInWords(const QStringList &problems);

// The rules the tables' contents keep, checked once they are read.
void checkNumbers(const TableData &comps, QStringList &faults);
void checkTypes(const TableData &types, QStringList &faults);

} // namespace kudora::database
