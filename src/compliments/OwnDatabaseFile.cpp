// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/OwnDatabaseFile.h"

#include "compliments/ComplimentDatabase.h"
#include "compliments/DatabaseSchema.h"
#include "compliments/SqliteStatement.h"
#include "compliments/TableWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace kudora::OwnDatabaseFile {

namespace {

struct Messages {
    Q_DECLARE_TR_FUNCTIONS(OwnCompliments)
};

OwnResult failed(const QString &message) {
    return {OwnResult::Status::Failed, message, 0};
}

// What stopped a write, as a clause: a full drive and a folder that may not be written are
// said plainly, anything else in the system's words.
QString reasonForErrno(int error) {
    if (error == ENOSPC || error == EDQUOT)
        return Messages::tr("the drive is full");
    if (error == EACCES || error == EPERM || error == EROFS)
        //: %1 is the system's reason, such as "Permission denied".
        return Messages::tr("its folder cannot be written (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    return QString::fromLocal8Bit(std::strerror(error));
}

QString reasonForSqlite(sqlite3 *db, int code) {
    if ((code & 0xFF) == SQLITE_FULL)
        return Messages::tr("the drive is full");
    if (const int error = sqlite3_system_errno(db); error != 0)
        return reasonForErrno(error);
    return QString::fromUtf8(sqlite3_errmsg(db));
}

QString notSaved(const QString &path, const QString &reason) {
    //: %1 is the file's path, %2 the reason, a clause such as "the drive is full".
    return QCoreApplication::translate("OwnCompliments",
                                       "Your compliments cannot be saved in \"%1\": %2. Nothing "
                                       "was changed.")
        .arg(path, reason);
}

bool exec(sqlite3 *db, const char *sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Everything into an empty database in one transaction; SQLite's result code, or SQLITE_OK.
int writeTables(sqlite3 *db, const OwnContent &content) {
    TableWriter tables(db);
    if (!tables.CreateTables())
        return tables.errorCode();
    if (!exec(db, "BEGIN"))
        return sqlite3_extended_errcode(db);
    for (const OwnCompliment &compliment : content.compliments)
        if (!tables.AddCompliment(compliment.text, compliment.genders, compliment.types))
            return tables.errorCode();
    for (const OwnType &row : content.types)
        if (!tables.AddType(row.name, row.designator))
            return tables.errorCode();
    if (!tables.IndexNumbers())
        return tables.errorCode();
    if (!exec(db, "COMMIT"))
        return sqlite3_extended_errcode(db);
    return SQLITE_OK;
}

// Flushes a file or folder to the drive; errno on failure, else 0.
int flush(const QString &path, bool folder) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace

OwnResult Read(const QString &path, bool own, OwnContent &content) {
    const ComplimentDatabase db = ComplimentDatabase::Open(path);
    if (!db.isOpen()) {
        if (own)
            //: %1 is the file's path, %2 what is wrong with it, such as "the file is damaged".
            return failed(QCoreApplication::translate("OwnCompliments",
                                                      "Your own compliments in \"%1\" cannot be "
                                                      "read: %2.")
                              .arg(path, db.faults().first()));
        return failed(db.errorText());
    }
    const TableData &comps = *db.comps();
    const int number = comps.columnIndex(QString::fromLatin1(schema::kNumber));
    const int text = comps.columnIndex(QString::fromLatin1(schema::kCompliment));
    QVector<int> order(comps.rows.size());
    for (int row = 0; row < order.size(); ++row)
        order[row] = row;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return comps.rows[a].value(number).toLongLong() < comps.rows[b].value(number).toLongLong();
    });
    content = {};
    for (const int row : order) {
        OwnCompliment compliment;
        compliment.number = int(content.compliments.size()) + 1;
        compliment.text = comps.value(row, text).toString();
        for (int i = 1; i <= schema::kGenderFields; ++i) {
            const QVariant value = comps.value(row, comps.columnIndex(schema::GenderField(i)));
            if (!value.isNull() && !value.toString().isEmpty())
                compliment.genders << value.toString();
        }
        for (int i = 1; i <= schema::kTypeFields; ++i) {
            const QVariant value = comps.value(row, comps.columnIndex(schema::TypeField(i)));
            if (!value.isNull())
                compliment.types << int(value.toLongLong());
        }
        content.compliments << compliment;
    }
    const TableData &types = *db.types();
    const int name = types.columnIndex(QString::fromLatin1(schema::kTypeText));
    const int designator = types.columnIndex(QString::fromLatin1(schema::kTypeDesignator));
    for (const auto &row : types.rows)
        content.types << OwnType{row.value(name).toString(),
                                 int(row.value(designator).toLongLong())};
    return {};
}

OwnResult Write(const QString &path, const OwnContent &content) {
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return failed(notSaved(path, Messages::tr("its folder cannot be made")));
    // Beside the database, so the rename stays on one drive and cannot half happen.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral("-XXXXXX"));
    if (!temporary.open())
        return failed(notSaved(path, reasonForErrno(errno)));
    temporary.close();
    const QString temporaryPath = temporary.fileName();

    sqlite3 *db = nullptr;
    int rc =
        sqlite3_open_v2(temporaryPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // A failed write throws the whole file away: no journal is needed for it.
        exec(db, "PRAGMA journal_mode = OFF");
        rc = writeTables(db, content);
    }
    const QString reason = rc == SQLITE_OK ? QString() : reasonForSqlite(db, rc);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK)
        return failed(notSaved(path, reason));
    if (const int error = flush(temporaryPath, false); error != 0)
        return failed(notSaved(path, reasonForErrno(error)));
    if (std::rename(QFile::encodeName(temporaryPath).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return failed(notSaved(path, reasonForErrno(errno)));
    temporary.setAutoRemove(false);
    // The rename itself reaches the drive with its folder.
    flush(target.absolutePath(), true);
    return {};
}

} // namespace kudora::OwnDatabaseFile
