// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/DatabaseLocator.h"

#include "base/PathText.h"
#include "compliments/ComplimentDatabase.h"
#include "compliments/DatabaseSchema.h"
#include "compliments/OwnCompliments.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

namespace kudora {

namespace DatabaseLocator {

namespace {
// Chooses the database to show from a list of paths in order of preference. The candidate
// functions build that list, and FindInLanguage takes the first place that holds a file, its
// language version before the plain one. ChooseDatabase repeats that search, but tries to open
// only a result from the user's own folder; if that fails, the place is dropped, the reason kept
// and the next place searched.
QString inDir(const QString &dir) {
    return QDir(dir).filePath(QString::fromLatin1(schema::kFileName));
}
} // namespace

QString OwnFolder() {
    return QFileInfo(OwnCompliments::DefaultPath()).absolutePath();
}

QStringList MainProgramCandidates(const QString &workingDir, const QString &ownDir,
                                  const QString &programDir, const QString &dataDir) {
    QStringList list{inDir(workingDir), inDir(ownDir), inDir(programDir), inDir(dataDir)};
    // The first of equal paths stays, so removing repeats does not change the order of preference.
    list.removeDuplicates();
    return list;
}

QStringList SaverCandidates(const QString &ownDir, const QString &appPath,
                            const QString &workingDir, const QString &programDir,
                            const QString &dataDir) {
    // The own folder comes before the working directory here; its second mention, from the main
    // program's list, is removed below.
    QStringList list{inDir(ownDir), FileInFolder(appPath, QString::fromLatin1(schema::kFileName))};
    list << MainProgramCandidates(workingDir, ownDir, programDir, dataDir);
    list.removeDuplicates();
    return list;
}

QString FirstExisting(const QStringList &candidates) {
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // With no file anywhere the first candidate is still returned, so there is a path to name; an
    // empty list gives an empty string.
    return candidates.value(0);
}

QString FindInLanguage(const QStringList &candidates, const QString &language) {
    // Place by place, so a comps.va of the user's own in an earlier place still wins.
    for (const QString &candidate : candidates) {
        // An empty result leaves only the plain file to try at this place.
        const QString translated = InLanguage(candidate, language);
        if (!translated.isEmpty() && QFileInfo(translated).isFile())
            return translated;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return FirstExisting(candidates);
}

Choice ChooseDatabase(const QStringList &candidates, const QString &language,
                      const QString &ownDir) {
    QStringList left = candidates;
    Choice choice;
    const QString own = QFileInfo(ownDir).absoluteFilePath();
    while (true) {
        choice.path = FindInLanguage(left, language);
        // A database outside the own folder is returned unopened, whatever its state, and so is
        // the last place left.
        if (QFileInfo(choice.path).absolutePath() != own || left.size() < 2)
            return choice;
        const ComplimentDatabase db = ComplimentDatabase::Open(choice.path);
        if (db.isOpen())
            return choice;
        if (choice.ownFault.isEmpty())
            //: %1 is the file's path, %2 what is wrong with it, such as "the file is damaged".
            choice.ownFault = QCoreApplication::translate("DatabaseLocator",
                                                          "Your own compliments in \"%1\" cannot "
                                                          "be used: %2. The bundled compliments "
                                                          "are shown instead.")
                                  .arg(choice.path, db.faults().value(0));
        // The place of the own database is passed over: its language database and comps.va.
        const int place = int(left.indexOf(inDir(ownDir)));
        // Without this the list would not shrink, and the loop would find the same file for ever.
        if (place < 0)
            return choice;
        left.removeAt(place);
    }
}

} // namespace DatabaseLocator
} // namespace kudora
