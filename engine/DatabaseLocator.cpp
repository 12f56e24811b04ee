// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseLocator.h"

#include "DatabaseSchema.h"
#include "PathText.h"

#include <QDir>
#include <QFileInfo>

namespace kudora {

QString FileInFolder(const QString &folder, const QString &fileName) {
    QString path = folder;
    AddSlash(path);
#ifndef Q_OS_WIN
    if (path.endsWith(u'\\'))
        path.replace(path.size() - 1, 1, u'/');
#endif
    return path + fileName;
}

namespace DatabaseLocator {

namespace {
QString inDir(const QString &dir) {
    return QDir(dir).filePath(QString::fromLatin1(schema::kFileName));
}
} // namespace

QStringList MainProgramCandidates(const QString &workingDir, const QString &programDir,
                                  const QString &dataDir) {
    QStringList list{inDir(workingDir), inDir(programDir), inDir(dataDir)};
    list.removeDuplicates();
    return list;
}

QStringList SaverCandidates(const QString &appPath, const QString &programDir,
                            const QString &dataDir) {
    QStringList list{FileInFolder(appPath, QString::fromLatin1(schema::kFileName)),
                     inDir(programDir), inDir(dataDir)};
    list.removeDuplicates();
    return list;
}

QString FirstExisting(const QStringList &candidates) {
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return candidates.value(0);
}

} // namespace DatabaseLocator
} // namespace kudora
