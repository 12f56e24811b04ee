// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/ComplimentDatabase.h"

#include "compliments/DatabaseConnection.h"
#include "compliments/DatabaseFaults.h"
#include "compliments/DatabaseSchema.h"
#include "compliments/SqliteStatement.h"
#include "compliments/TableLoader.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kudora {

namespace {

using namespace database;

// Above this size kudora-db check compares no index with its table: on a file of 170 MB with
// two indexes the full check took 30 times as long as the quick one (11 s).
constexpr qint64 kFullCheckBytes = qint64(16) << 20;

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
    auto connection = std::make_shared<Connection>();
    if (const int rc = connection->open(path); rc != 0) {
        faults << sqliteFault(rc, connection->errorMessage(), place);
        return result;
    }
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
