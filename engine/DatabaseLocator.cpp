// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseLocator.h"

#include "DatabaseSchema.h"
#include "PathText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kudora {

namespace DatabaseLocator {

namespace {
QString inDir(const QString &dir) {
    return QDir(dir).filePath(QString::fromLatin1(schema::kFileName));
}
} // namespace

QStringList MainProgramCandidates(const QString &workingDir, const QString &programDir,
                                  const QString &dataDir) {
    // The order is the priority, as the searches below take the first hit. Removing duplicates
    // keeps the earliest of equal paths, so the order survives when the program runs from its own
    // folder.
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
        // A directory of that name does not count as the database.
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // With no file anywhere the first candidate is still returned, so the caller has a path to
    // name; an empty list gives an empty string.
    return candidates.value(0);
}

QString FindInLanguage(const QStringList &candidates, const QString &language) {
    // A language name is letters and "_" ("de", "pt_BR"); anything else names no file.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z]{2})?$"));
    if (name.match(language).hasMatch()) {
        const QString plain = QString::fromLatin1(schema::kFileName);
        // The language goes before the last dot: "comps.va" with "de" becomes "comps.de.va".
        const QString translated = plain.left(plain.lastIndexOf(u'.')) + u'.' + language +
                                   plain.mid(plain.lastIndexOf(u'.'));
        // Place by place, so a comps.va of the user's own in an earlier place still wins.
        for (const QString &candidate : candidates) {
            if (candidate.endsWith(plain)) {
                // Only the file name at the end is swapped, so the translation is looked for in
                // the candidate's own folder.
                const QString path = candidate.left(candidate.size() - plain.size()) + translated;
                if (QFileInfo(path).isFile())
                    return path;
            }
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
    }
    // Reached when the language does not fit the pattern, an empty one included, or when no place
    // holds either file.
    return FirstExisting(candidates);
}

} // namespace DatabaseLocator
} // namespace kudora
