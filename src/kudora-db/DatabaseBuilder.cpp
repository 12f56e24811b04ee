// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudora-db/DatabaseBuilder.h"

#include "compliments/ComplimentDatabase.h"
#include "compliments/DatabaseSchema.h"
#include "compliments/SqliteStatement.h"
#include "compliments/TableWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <sqlite3.h>

namespace kudora::DatabaseBuilder {

namespace {

// The errors and warnings for the maker of a database; those of SQLite come as it words them.
struct Messages {
    Q_DECLARE_TR_FUNCTIONS(DatabaseBuilder)
};

bool exec(sqlite3 *db, const QString &sql, QString *error) {
    SqliteStatement statement(db, sql);
    statement.step();
    if (!statement.isValid() || statement.errorCode() != 0) {
        if (error)
            *error = statement.error();
        return false;
    }
    return true;
}

bool writeAll(sqlite3 *db, const ComplimentSource &source, bool indexNumbers, QString *error) {
    TableWriter tables(db);
    const auto failed = [&tables, error] {
        if (error)
            *error = tables.error();
        return false;
    };
    if (!tables.CreateTables())
        return failed();
    if (!exec(db, QStringLiteral("BEGIN"), error))
        return false;
    for (const auto &compliment : source.compliments)
        if (!tables.AddCompliment(compliment.text, compliment.genders,
                                  QList<int>(compliment.types.begin(), compliment.types.end())))
            return failed();
    for (const auto &type : source.types)
        if (!tables.AddType(type.name, type.designator))
            return failed();
    if (indexNumbers && !tables.IndexNumbers())
        return failed();
    return exec(db, QStringLiteral("COMMIT"), error);
}

} // namespace

bool Build(const ComplimentSource &source, const QString &path, bool indexNumbers, QString *error) {
    const QString temporary = path + QStringLiteral(".part");
    QFile::remove(temporary);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(temporary.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    // Journal off: the half-written file is thrown away on failure anyway.
    exec(db, QStringLiteral("PRAGMA journal_mode = OFF"), nullptr);
    const bool ok = writeAll(db, source, indexNumbers, error);
    sqlite3_close(db);
    if (!ok) {
        QFile::remove(temporary);
        return false;
    }
    // One rename replaces the old database: it is never missing, and a failure keeps it.
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        if (error)
            //: %1 is the database file, %2 the system's reason.
            *error = Messages::tr("cannot write %1: %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool Repair(const QString &path, QString *error) {
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = Messages::tr("there is no database file at %1").arg(path);
        return false;
    }
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
              SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(db, 2000);
        // The first read rolls an interrupted change back; then the journal mode is the plain one.
        SqliteStatement mode(db, QStringLiteral("PRAGMA journal_mode = DELETE"));
        ok = mode.step() && mode.value(0).toString() == QLatin1String("delete");
        if (!ok && error) {
            //: %1 is SQLite's name of a journal mode, such as "wal".
            *error =
                mode.errorCode() != 0
                    ? mode.error()
                    : Messages::tr("the database stays in %1 mode").arg(mode.value(0).toString());
        }
    } else if (error) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_close(db);
    return ok;
}

namespace {

// Rows of Comps in Number order; every record kept, also one whose Number is used twice or is
// no number (those last, in table order).
QVector<int> numberOrder(const TableData &comps) {
    QVector<int> order(comps.rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&comps](int row) {
        const QVariant &number = comps.rows[row][0];
        return number.typeId() == QMetaType::LongLong
                   ? std::pair<int, qlonglong>(0, number.toLongLong())
                   : std::pair<int, qlonglong>(1, 0);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

// One record in its text form; its text only when asked, as texts stay in the file.
ComplimentSource::Compliment complimentAt(const TableData &comps, int rowIndex, bool withText) {
    const auto &row = comps.rows[rowIndex];
    ComplimentSource::Compliment compliment;
    if (withText)
        compliment.text = comps.value(rowIndex, 1).toString();
    for (int i = 0; i < schema::kGenderFields; ++i) {
        if (!row[2 + i].isNull())
            compliment.genders << row[2 + i].toString();
    }
    for (int i = 0; i < schema::kTypeFields; ++i) {
        const QVariant value = row[2 + schema::kGenderFields + i];
        if (!value.isNull())
            compliment.types << static_cast<qint16>(value.toLongLong());
    }
    return compliment;
}

QVector<ComplimentSource::Type> typesOf(const ComplimentDatabase &database) {
    QVector<ComplimentSource::Type> types;
    for (const auto &row : database.types()->rows)
        types.append({row[0].toString(), static_cast<qint16>(row[1].toLongLong())});
    return types;
}

} // namespace

ComplimentSource Export(const ComplimentDatabase &database) {
    ComplimentSource source;
    source.types = typesOf(database);
    const auto &comps = *database.comps();
    for (int rowIndex : numberOrder(comps)) {
        ComplimentSource::Compliment compliment = complimentAt(comps, rowIndex, true);
        source.compliments.append(std::move(compliment));
    }
    return source;
}

namespace {

// Records no draw can reach, and numbers a draw finds no record for.
void numberWarnings(const TableData &comps, QStringList &warnings) {
    const int n = int(comps.rows.size());
    const int numberColumn = comps.columnIndex(QString::fromLatin1(schema::kNumber));
    const int textColumn = comps.columnIndex(QString::fromLatin1(schema::kCompliment));
    QVector<int> firstRow(n + 1, -1);
    for (int row = 0; row < n; ++row) {
        const QVariant &value = comps.rows[row][numberColumn];
        // Read only for a warning: texts stay in the file until needed.
        const auto text = [&] {
            return comps.value(row, textColumn).toString();
        };
        const qlonglong number = value.toLongLong();
        if (value.typeId() != QMetaType::LongLong)
            //: Comps is the table of compliments and Number its column, named as they are.
            //: %2 is the compliment's text.
            warnings << Messages::tr("record %1 of Comps (\"%2\") has no whole Number and is "
                                     "never shown")
                            .arg(QString::number(row + 1), text());
        else if (number < 1 || number > n)
            //: Number is the column of the Comps table, named as it is. %2 is the compliment's
            //: text.
            warnings << Messages::tr("the Number %1 of \"%2\" lies outside 1 to %3, the count "
                                     "of compliments: it is never shown")
                            .arg(QString::number(number), text(), QString::number(n));
        else if (firstRow[int(number)] >= 0)
            //: Number is the column of the Comps table, named as it is. %2 is the compliment's
            //: text.
            warnings << Messages::tr("the Number %1 of \"%2\" is taken by an earlier record: "
                                     "it is never shown")
                            .arg(QString::number(number), text());
        else
            firstRow[int(number)] = row;
    }
    QStringList missing;
    for (int number = 1; number <= n; ++number) {
        if (firstRow[number] < 0)
            missing << QString::number(number);
    }
    if (!missing.isEmpty()) {
        const int shown = 10;
        const QString list = QStringList(missing.mid(0, shown)).join(QStringLiteral(", "));
        if (missing.size() > shown) {
            //: Number is the column of the Comps table, named as it is. %1 lists the first
            //: numbers ("1, 2, 3"), %n counts the others.
            warnings << Messages::tr("no compliment has the Number %1 and %n more: a draw of it "
                                     "finds nothing and counts as a try",
                                     nullptr, int(missing.size() - shown))
                            .arg(list);
        } else {
            //: Number is the column of the Comps table, named as it is. %1 lists the numbers
            //: ("1, 2, 3").
            warnings << Messages::tr("no compliment has the Number %1: a draw of it finds "
                                     "nothing and counts as a try")
                            .arg(list);
        }
    }
}

} // namespace

QStringList Warnings(const ComplimentDatabase &database) {
    QStringList warnings;
    numberWarnings(*database.comps(), warnings);
    const auto types = typesOf(database);
    QMap<qint16, int> perType;
    bool noRestriction = false;
    for (const auto &type : types) {
        perType.insert(type.designator, 0);
        // Any name will do: a database in another language names it in that language.
        if (type.designator == 0)
            noRestriction = true;
    }
    if (!noRestriction)
        //: %1 is the name of the type that stands for every compliment, as the database
        //: holds it.
        warnings << Messages::tr("no type \"%1\" with designator 0: the default restriction of "
                                 "both programs lists no such type")
                        .arg(QLatin1String(schema::kNoRestriction));
    // A digest of each text seen, not the texts: they may be long, and are read one at a time.
    QSet<QByteArray> texts;
    const auto &comps = *database.comps();
    const QVector<int> order = numberOrder(comps);
    for (int i = 0; i < order.size(); ++i) {
        const auto compliment = complimentAt(comps, order[i], false);
        const QString text = comps.value(order[i], 1).toString();
        const QByteArray digest =
            QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
        if (text.isEmpty())
            warnings << Messages::tr("compliment %1 has no text and is never shown").arg(i + 1);
        else if (texts.contains(digest))
            warnings << Messages::tr("compliment %1 repeats an earlier text").arg(i + 1);
        texts.insert(digest);
        if (compliment.genders.isEmpty())
            warnings
                << Messages::tr("compliment %1 has no gender code and is never shown").arg(i + 1);
        for (const QString &code : compliment.genders) {
            if (code != QLatin1String("M") && code != QLatin1String("F") &&
                code != QLatin1String("B"))
                //: %2 is the code found; M, F and B are the codes as the database holds them.
                warnings << Messages::tr("compliment %1 has the gender code \"%2\", which "
                                         "matches no choice (codes are M, F and B)")
                                .arg(QString::number(i + 1), code);
        }
        for (qint16 designator : compliment.types) {
            if (!perType.contains(designator))
                //: %2 is a type's number; Types is the table of types, named as it is.
                warnings << Messages::tr("compliment %1 has type %2, which Types does not list")
                                .arg(i + 1)
                                .arg(designator);
            else
                ++perType[designator];
        }
    }
    for (const auto &type : types) {
        if (type.designator != 0 && perType.value(type.designator) == 0)
            warnings << Messages::tr("the type \"%1\" has no compliments: choosing it finds "
                                     "nothing")
                            .arg(type.name);
    }
    return warnings;
}

} // namespace kudora::DatabaseBuilder
