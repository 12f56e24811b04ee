// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/DatabaseFaults.h"

#include "compliments/DatabaseConnection.h"
#include "compliments/DatabaseSchema.h"
#include "compliments/TableData.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

namespace kudora::database {

namespace {

// Puts into translated phrases what keeps a compliment database from being used: a SQLite result
// code, something other than a regular file at a path, or table contents that break a rule.
// examine() sorts out what stands at a path, and its PathCheck is then worded either for the
// database itself or for a file beside it. sqliteFault() chooses its words by the Place being
// read, which also carries the write-ahead-log mark that keepsWriteAheadLog() finds in a header.
// The table checks append to the caller's list, while the other functions return a single phrase.
bool isWholeNumber(const QVariant &value) {
    return value.typeId() == QMetaType::LongLong;
}

} // namespace

// Goes from the special to the general: one exact extended code, then the write-ahead-log case,
// then the primary code alone. The order matters, since the later tests would also match the
// earlier cases and give less helpful advice.
QString sqliteFault(int code, const QString &message, const Place &place) {
    const QString name = QFileInfo(place.path).fileName();
    // Compared whole, not masked: its low byte is plain SQLITE_READONLY, which would lose the
    // advice about the journal.
    if (code == SQLITE_READONLY_ROLLBACK)
        //: %1 is the database's file name, %2 its whole path; kudora-db repair and -journal
        //: are typed as they are.
        return QCoreApplication::translate(
                   "ComplimentDatabase",
                   "%1-journal beside it is left from a change that was interrupted, and only a "
                   "program that may write the database can undo that change; run \"kudora-db "
                   "repair %2\" where you may write the folder, or delete %1-journal if you are "
                   "sure it is stale")
            .arg(name, place.path);
    // Without a write-ahead log the same two codes go on to the switch, where SQLITE_CANTOPEN has
    // its own phrase and SQLITE_READONLY falls to the default.
    if (place.writeAheadLog &&
        ((code & 0xFF) == SQLITE_CANTOPEN || (code & 0xFF) == SQLITE_READONLY))
        return QCoreApplication::translate(
            "ComplimentDatabase", "the database keeps a write-ahead log, which needs a writable "
                                  "folder beside it, but it lies on a read-only drive or folder; "
                                  "copy it to a writable folder and run \"kudora-db repair\" on "
                                  "the copy to make it readable anywhere");
    // One whole sentence for each thing being read: other languages build them differently.
    switch (code & 0xFF) {
    // An extended code keeps its primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xFF is 5, SQLITE_BUSY.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate(
            "ComplimentDatabase", "another program is changing the database right now; try again "
                                  "when it is done");
    // Comes from the connection's progress handler, which stops a statement once its deadline has
    // passed. The empty table name is tested first, because it means the whole file is being
    // checked and there is no name to put into the phrase.
    case SQLITE_INTERRUPT:
        if (place.table.isEmpty())
            return QCoreApplication::translate("ComplimentDatabase",
                                               "checking the file takes longer than %1 seconds")
                .arg(kReadSeconds);
        if (place.view)
            return QCoreApplication::translate("ComplimentDatabase",
                                               "reading the view %1 takes longer than %2 seconds; "
                                               "is %1 a view that never ends?")
                .arg(place.table)
                .arg(kReadSeconds);
        return QCoreApplication::translate("ComplimentDatabase",
                                           "reading the table %1 takes longer than %2 seconds")
            .arg(place.table)
            .arg(kReadSeconds);
    // The connection's heap limit makes SQLite report this long before the system runs out. The
    // shift turns bytes into MB: 268435456 >> 20 is 256.
    case SQLITE_NOMEM:
        if (place.table.isEmpty())
            return QCoreApplication::translate("ComplimentDatabase",
                                               "checking the file needs more than %1 MB of memory")
                .arg(kHeapLimit >> 20);
        if (place.view)
            return QCoreApplication::translate("ComplimentDatabase",
                                               "reading the view %1 needs more than %2 MB of "
                                               "memory; is %1 a view that never ends?")
                .arg(place.table)
                .arg(kHeapLimit >> 20);
        return QCoreApplication::translate("ComplimentDatabase",
                                           "reading the table %1 needs more than %2 MB of memory")
            .arg(place.table)
            .arg(kHeapLimit >> 20);
    case SQLITE_NOTADB:
        return QCoreApplication::translate("ComplimentDatabase",
                                           "the file is not a SQLite database");
    // This phrase and the two after it quote SQLite's message, because the code alone does not say
    // what happened.
    case SQLITE_CORRUPT:
        return QCoreApplication::translate("ComplimentDatabase", "the file is damaged (%1)")
            .arg(message);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QCoreApplication::translate("ComplimentDatabase", "the file cannot be opened (%1)")
            .arg(message);
    // Whatever has no case above ends here, read errors of the drive (SQLITE_IOERR) among them.
    default:
        return QCoreApplication::translate("ComplimentDatabase", "the file cannot be read (%1)")
            .arg(message);
    }
}

// Looks at the path without opening it, so a named pipe cannot block here. stat() follows links: a
// link is judged by its target, and one that leads nowhere counts as missing.
PathCheck examine(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // ENOTDIR means that a part of the path is itself a file, so nothing can stand at the full
        // path either. The oddity stays None, as for a regular file; only `missing` tells the two
        // apart.
        if (errno == ENOENT || errno == ENOTDIR)
            return {Oddity::None, true, {}};
        // errno is read before another call can change it. The system's words come in the locale's
        // encoding, hence fromLocal8Bit.
        return {Oddity::Unexaminable, false, QString::fromLocal8Bit(std::strerror(errno))};
    }
    // The default PathCheck says both that something is there and that it is a regular file.
    if (S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return {Oddity::Folder, false, {}};
    if (S_ISFIFO(info.st_mode))
        return {Oddity::Pipe, false, {}};
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return {Oddity::Device, false, {}};
    if (S_ISSOCK(info.st_mode))
        return {Oddity::Socket, false, {}};
    return {Oddity::OtherKind, false, {}};
}

// For a check whose oddity is set; None would get the general phrase at the end, although nothing
// odd was found.
QString notADatabaseFile(const PathCheck &check) {
    switch (check.oddity) {
    case Oddity::Folder:
        return QCoreApplication::translate("ComplimentDatabase",
                                           "it is a folder, not a database file");
    case Oddity::Pipe:
        return QCoreApplication::translate("ComplimentDatabase",
                                           "it is a named pipe, not a database file");
    case Oddity::Device:
        return QCoreApplication::translate("ComplimentDatabase",
                                           "it is a device, not a database file");
    case Oddity::Socket:
        return QCoreApplication::translate("ComplimentDatabase",
                                           "it is a socket, not a database file");
    case Oddity::Unexaminable:
        //: %1 is the system's reason, such as "Permission denied".
        return QCoreApplication::translate("ComplimentDatabase",
                                           "it is something that cannot be examined (%1), not a "
                                           "database file")
            .arg(check.reason);
    // Named instead of left to a default, so that the compiler can warn when a new Oddity has no
    // case here.
    case Oddity::OtherKind:
    case Oddity::None:
        break;
    }
    return QCoreApplication::translate("ComplimentDatabase",
                                       "it is not a regular file, not a database file");
}

// `name` is the file beside the database, not the database. Test the oddity before calling: a
// missing file has None too, and would be reported here as not being a regular file.
QString notSqlitesFile(const QString &name, const PathCheck &check) {
    switch (check.oddity) {
    case Oddity::Folder:
        //: %1 is a file name such as comps.va-journal.
        return QCoreApplication::translate("ComplimentDatabase",
                                           "%1 beside it is a folder, where SQLite keeps its own "
                                           "file; remove or rename it")
            .arg(name);
    case Oddity::Pipe:
        return QCoreApplication::translate("ComplimentDatabase",
                                           "%1 beside it is a named pipe, where SQLite keeps its "
                                           "own file; remove or rename it")
            .arg(name);
    case Oddity::Device:
        return QCoreApplication::translate("ComplimentDatabase",
                                           "%1 beside it is a device, where SQLite keeps its own "
                                           "file; remove or rename it")
            .arg(name);
    case Oddity::Socket:
        return QCoreApplication::translate("ComplimentDatabase",
                                           "%1 beside it is a socket, where SQLite keeps its own "
                                           "file; remove or rename it")
            .arg(name);
    case Oddity::Unexaminable:
        //: %1 is a file name such as comps.va-journal, %2 the system's reason.
        return QCoreApplication::translate("ComplimentDatabase",
                                           "%1 beside it is something that cannot be examined "
                                           "(%2), where SQLite keeps its own file; remove or "
                                           "rename it")
            .arg(name, check.reason);
    case Oddity::OtherKind:
    case Oddity::None:
        break;
    }
    return QCoreApplication::translate("ComplimentDatabase",
                                       "%1 beside it is not a regular file, where SQLite keeps its "
                                       "own file; remove or rename it")
        .arg(name);
}

// Opens the path, so examine() must have ruled out a named pipe first. A file that cannot be
// opened gives false, which here means "not known to keep a log" and not an error of its own.
bool keepsWriteAheadLog(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    // The length is tested first because the bytes at 18 and 19 exist only in a full read; an
    // empty or very short file gives false.
    return header.size() == 20 && header[18] == 2 && header[19] == 2;
}

// Adds to `faults` and leaves what is already in it.
void checkNumbers(const TableData &comps, QStringList &faults) {
    if (comps.rows.isEmpty())
        faults << QCoreApplication::translate("ComplimentDatabase",
                                              "the table Comps holds no compliments");
    // More than kMaxCompliments were refused while reading. Numbers outside 1 to the count,
    // twice used, missing or not numbers at all only make compliments unreachable: a draw that
    // finds no record is one more try of the pick. kudora-db check names them.
}

// Stops at the first bad row, so it adds at most one phrase however many types are wrong; a table
// without rows adds none. Both columns must be present in `types`, as their indexes are used
// directly.
void checkTypes(const TableData &types, QStringList &faults) {
    const int textColumn = types.columnIndex(QString::fromLatin1(schema::kTypeText));
    const int designatorColumn = types.columnIndex(QString::fromLatin1(schema::kTypeDesignator));
    for (int row = 0; row < types.rows.size(); ++row) {
        const QVariant designator = types.rows[row][designatorColumn];
        const QString name = types.rows[row][textColumn].toString();
        // Told apart from a wrong value, so that the user reads that the number is missing.
        if (designator.isNull()) {
            //: Type_Designator is a column's name, typed as it is.
            faults << QCoreApplication::translate("ComplimentDatabase",
                                                  "the type \"%1\" has no Type_Designator")
                          .arg(name);
            return;
        }
        const qlonglong value = designator.toLongLong();
        // The stored kind is tested as well as the range, because toLongLong() also converts other
        // kinds: the text "5" would become 5 and the text "abc" 0, both within range. 32768 fails
        // by range alone.
        if (!isWholeNumber(designator) || value < -32768 || value > 32767) {
            faults << QCoreApplication::translate("ComplimentDatabase",
                                                  "the type \"%1\" has a Type_Designator that is "
                                                  "not a whole number from -32768 to 32767")
                          .arg(name);
            return;
        }
    }
}

// Real damage outranks index trouble wherever it stands in the list: after "row 1 missing from
// index CompsNumber", a following "Page 3: btreeInitPage() returns error" is the one reported.
// `problems` must not be empty, since the last phrase takes its first entry.
QString damageInWords(const QStringList &problems) {
    // Matches only where the index's name ends the message, as in "wrong # of entries in index
    // CompsNumber". Static, so that the pattern is built once.
    static const QRegularExpression inIndex(QStringLiteral("\\b(?:from|in) index \\S+$"));
    for (const QString &problem : problems) {
        if (!inIndex.match(problem).hasMatch()) {
            //: %1 is what SQLite's check found, such as "Page 3: btreeInitPage() returns error".
            return QCoreApplication::translate("ComplimentDatabase", "the file is damaged (%1)")
                .arg(problem);
        }
    }
    //: %1 is the first thing SQLite's check found, such as "row 1 missing from index
    //: CompsNumber". kudora-db export and build are commands, typed as they are.
    return QCoreApplication::translate("ComplimentDatabase",
                                       "an index does not match its table (%1); make the "
                                       "database again with kudora-db export and build")
        .arg(problems.first());
}

} // namespace kudora::database
