// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/DatabaseLocator.h"

#include "base/PathText.h"
#include "compliments/DatabaseSchema.h"

#include <QDir>
#include <QFileInfo>

namespace kudora {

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

QStringList SaverCandidates(const QString &appPath, const QString &workingDir,
                            const QString &programDir, const QString &dataDir) {
    QStringList list{FileInFolder(appPath, QString::fromLatin1(schema::kFileName))};
    list << MainProgramCandidates(workingDir, programDir, dataDir);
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

QString FindInLanguage(const QStringList &candidates, const QString &language) {
    // Place by place, so a comps.va of the user's own in an earlier place still wins.
    for (const QString &candidate : candidates) {
        const QString translated = InLanguage(candidate, language);
        if (!translated.isEmpty() && QFileInfo(translated).isFile())
            return translated;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return FirstExisting(candidates);
}

} // namespace DatabaseLocator
} // namespace kudora
