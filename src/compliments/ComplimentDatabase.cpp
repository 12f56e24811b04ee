// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/ComplimentDatabase.h"

#include "compliments/DatabaseSchema.h"
#include "compliments/SqliteStatement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>

namespace kudora {

namespace {

using Clock = std::chrono::steady_clock;

// Reading a view that works longer than this is stopped: a view can be made to never end.
// What a table or the file check does is bounded by the file's size, and never stopped: a
// large database on a slow drive is not refused.
constexpr int kReadSeconds = 5;
// Above this size kudora-db check compares no index with its table: on a file of 170 MB with
// two indexes the full check took 30 times as long as the quick one (11 s).
constexpr qint64 kFullCheckBytes = qint64(16) << 20;
// SQLite's own memory, sorting and temporary tables included, process-wide.
constexpr sqlite3_int64 kHeapLimit = sqlite3_int64(256) << 20;
// Types are held to the compliments' count.
constexpr int kMaxRows = schema::kMaxCompliments;

// The open file, kept for reading texts when they are shown; the last table that needs it
// closes it.
struct Connection {
    sqlite3 *db = nullptr;
    Clock::time_point deadline = Clock::time_point::max();
    std::mutex mutex; // a text may be read from any thread
    ~Connection() { sqlite3_close_v2(db); }
    // The next statement's few seconds start now, or it has all the time it needs.
    void limitTime(bool limited) {
        deadline =
            limited ? Clock::now() + std::chrono::seconds(kReadSeconds) : Clock::time_point::max();
    }
};

int stopWhenLate(void *connection) {
    return Clock::now() > static_cast<Connection *>(connection)->deadline ? 1 : 0;
}

// What is being read, for a message that says what went wrong and what to do.
struct Place {
    QString path;
    bool writeAheadLog = false; // the file's header says so
    QString table;              // empty while the file as a whole is checked
    bool view = false;
};

QString quoted(const QString &identifier) {
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString sqliteFault(int code, const QString &message, const Place &place) {
    const QString name = QFileInfo(place.path).fileName();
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
    if (place.writeAheadLog &&
        ((code & 0xFF) == SQLITE_CANTOPEN || (code & 0xFF) == SQLITE_READONLY))
        return QCoreApplication::translate(
            "ComplimentDatabase", "the database keeps a write-ahead log, which needs a writable "
                                  "folder beside it, but it lies on a read-only drive or folder; "
                                  "copy it to a writable folder and run \"kudora-db repair\" on "
                                  "the copy to make it readable anywhere");
    // One whole sentence for each thing being read: other languages build them differently.
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate(
            "ComplimentDatabase", "another program is changing the database right now; try again "
                                  "when it is done");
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
    case SQLITE_CORRUPT:
        return QCoreApplication::translate("ComplimentDatabase", "the file is damaged (%1)")
            .arg(message);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QCoreApplication::translate("ComplimentDatabase", "the file cannot be opened (%1)")
            .arg(message);
    default:
        return QCoreApplication::translate("ComplimentDatabase", "the file cannot be read (%1)")
            .arg(message);
    }
}

// What stands at a path when it is not a regular file. Only a regular file is opened: a named
// pipe would block the open for good.
enum class Oddity { None, Folder, Pipe, Device, Socket, OtherKind, Unexaminable };

struct PathCheck {
    Oddity oddity = Oddity::None;
    bool missing = false;
    QString reason; // why it cannot be examined
};

PathCheck examine(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {Oddity::None, true, {}};
        return {Oddity::Unexaminable, false, QString::fromLocal8Bit(std::strerror(errno))};
    }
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

// The database's own path holds something other than a file.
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
    case Oddity::OtherKind:
    case Oddity::None:
        break;
    }
    return QCoreApplication::translate("ComplimentDatabase",
                                       "it is not a regular file, not a database file");
}

// A path where SQLite keeps a file of its own beside the database holds something else.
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

// The header's read and write versions are 2 for a database in write-ahead-log mode.
bool keepsWriteAheadLog(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header[18] == 2 && header[19] == 2;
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

// Reads the `wanted` columns of a table, at most kMaxRows rows. The columns `fetched` are left
// in the file and read when asked, where its rows can be found again.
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

// Statements in between read one state of the file and lock and check it once; ended before
// the texts are read, so that no lock is held between them.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3 *db) : m_db(db) {
        sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    }
    ~ReadTransaction() { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    sqlite3 *m_db;
};

bool isWholeNumber(const QVariant &value) {
    return value.typeId() == QMetaType::LongLong;
}

void checkNumbers(const TableData &comps, QStringList &faults) {
    if (comps.rows.isEmpty())
        faults << QCoreApplication::translate("ComplimentDatabase",
                                              "the table Comps holds no compliments");
    // More than kMaxCompliments were refused while reading. Numbers outside 1 to the count,
    // twice used, missing or not numbers at all only make compliments unreachable: a draw that
    // finds no record is one more try of the pick. kudora-db check names them.
}

void checkTypes(const TableData &types, QStringList &faults) {
    const int textColumn = types.columnIndex(QString::fromLatin1(schema::kTypeText));
    const int designatorColumn = types.columnIndex(QString::fromLatin1(schema::kTypeDesignator));
    for (int row = 0; row < types.rows.size(); ++row) {
        const QVariant designator = types.rows[row][designatorColumn];
        const QString name = types.rows[row][textColumn].toString();
        if (designator.isNull()) {
            //: Type_Designator is a column's name, typed as it is.
            faults << QCoreApplication::translate("ComplimentDatabase",
                                                  "the type \"%1\" has no Type_Designator")
                          .arg(name);
            return;
        }
        const qlonglong value = designator.toLongLong();
        if (!isWholeNumber(designator) || value < -32768 || value > 32767) {
            faults << QCoreApplication::translate("ComplimentDatabase",
                                                  "the type \"%1\" has a Type_Designator that is "
                                                  "not a whole number from -32768 to 32767")
                          .arg(name);
            return;
        }
    }
}

// What SQLite's check found, said for the user: an index that does not match its table loses
// no compliment (the programs never read one), and building the file again mends it.
QString damageInWords(const QStringList &problems) {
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

} // namespace

ComplimentDatabase ComplimentDatabase::Open(const QString &path, Reading reading) {
    ComplimentDatabase result;
    result.m_path = path;
    QStringList &faults = result.m_faults;

    const PathCheck own = examine(path);
    if (own.oddity != Oddity::None) {
        faults << notADatabaseFile(own);
        return result;
    }
    if (own.missing) {
        faults << QCoreApplication::translate("ComplimentDatabase", "the file does not exist");
        return result;
    }
    // SQLite opens these beside the database on its own.
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString beside = path + QLatin1String(suffix);
        if (const PathCheck check = examine(beside); check.oddity != Oddity::None) {
            faults << notSqlitesFile(QFileInfo(beside).fileName(), check);
            return result;
        }
    }

    Place place{path, keepsWriteAheadLog(path), {}, false};
    // Only lowered, never raised above a limit set elsewhere in the process.
    const sqlite3_int64 heapLimit = sqlite3_hard_heap_limit64(-1);
    if (heapLimit == 0 || heapLimit > kHeapLimit)
        sqlite3_hard_heap_limit64(kHeapLimit);

    // Read-only and never created; readers share the file with each other.
    auto connection = std::make_shared<Connection>();
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &connection->db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        faults << sqliteFault(rc, QString::fromUtf8(sqlite3_errmsg(connection->db)), place);
        return result;
    }
    sqlite3_extended_result_codes(connection->db, 1);
    sqlite3_busy_timeout(connection->db, 2000);
    sqlite3_progress_handler(connection->db, 1000, stopWhenLate, connection.get());
    // Sorting and temporary tables stay in memory, under the heap limit: never a temporary
    // file that grows without end.
    sqlite3_exec(connection->db, "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -4096", nullptr,
                 nullptr, nullptr);
    // One read of the file from the check to the last row, not one for each statement.
    const ReadTransaction transaction(connection->db);

    // One pick leaves out the check of the whole file, which reads every page and every record
    // (it is most of the time such a pick takes): damage in what the pick reads is refused as
    // it is read, and a row that cannot be read is a candidate refused.
    if (reading != Reading::OnePick) {
        connection->limitTime(false);
        result.m_indexesChecked =
            reading == Reading::Thorough && QFileInfo(path).size() <= kFullCheckBytes;
        SqliteStatement check(connection->db, result.m_indexesChecked
                                                  ? QStringLiteral("PRAGMA integrity_check")
                                                  : QStringLiteral("PRAGMA quick_check"));
        QStringList problems;
        while (check.step()) {
            const QString line = check.value(0).toString();
            if (line != QLatin1String("ok"))
                problems << line;
        }
        if (check.errorCode() != 0 || !check.isValid()) {
            faults << sqliteFault(check.errorCode(), check.error(), place);
            return result;
        }
        if (!problems.isEmpty()) {
            faults << damageInWords(problems);
            return result;
        }
    }

    Place comps = place;
    comps.table = QString::fromLatin1(schema::kComps);
    Place types = place;
    types.table = QString::fromLatin1(schema::kTypes);
    // The numbers are what a draw looks for; for one pick the rest of a row is read when the
    // row is drawn.
    const QStringList compsColumns = schema::CompsColumns();
    QStringList fetched{QString::fromLatin1(schema::kCompliment)};
    if (reading == Reading::OnePick) {
        fetched = compsColumns;
        fetched.removeAll(QString::fromLatin1(schema::kNumber));
    }
    auto compsData =
        loadTable(connection, comps, compsColumns, fetched,
                  QCoreApplication::translate("ComplimentDatabase",
                                              "the table %1 holds more than %2 compliments"),
                  faults);
    // The first fault is the one told; the rest are for kudora-db check, which reads whole.
    if (reading == Reading::OnePick && !faults.isEmpty())
        return result;
    auto typesData = loadTable(
        connection, types, schema::TypesColumns(), QStringList(),
        QCoreApplication::translate("ComplimentDatabase", "the table %1 holds more than %2 types"),
        faults);
    if (!faults.isEmpty())
        return result;
    checkNumbers(*compsData, faults);
    checkTypes(*typesData, faults);
    if (!faults.isEmpty())
        return result;
    result.m_comps = std::move(compsData);
    result.m_types = std::move(typesData);
    return result;
}

QStringList ComplimentDatabase::RestrictionChoices() const {
    QStringList choices;
    // A database in another language names its designator 0 in that language: that name
    // stands for no restriction, and the English one is not added beside it.
    bool hasNone = false;
    if (m_types) {
        const int column = m_types->columnIndex(QString::fromLatin1(schema::kTypeText));
        const int designator = m_types->columnIndex(QString::fromLatin1(schema::kTypeDesignator));
        for (const auto &row : m_types->rows) {
            choices << (column >= 0 ? row[column].toString() : QString());
            if (designator >= 0 && !row[designator].isNull() && row[designator].toString() == u"0")
                hasNone = true;
        }
    }
    const QString none = QString::fromLatin1(schema::kNoRestriction);
    if (!choices.contains(none) && !hasNone)
        choices.prepend(none);
    return choices;
}

QString ComplimentDatabase::errorText() const {
    if (m_faults.isEmpty())
        return {};
    //: %1 is the file's path, %2 what is wrong with it, a clause of its own such as "the file
    //: does not exist".
    return QCoreApplication::translate("ComplimentDatabase",
                                       "The compliment database \"%1\" cannot be used: %2.")
        .arg(m_path, m_faults.first());
}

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
