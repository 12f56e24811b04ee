// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/RemovalAdvice.h"

#include "compliments/DatabaseLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kudora {

namespace {

// Works out how the program came onto the system and words the advice for removing it; it deletes
// nothing itself. Find tries the package's file lists first, then the installation folder, and
// otherwise takes the program to be in a folder of its own. It looks for the user's own
// compliments separately, and CompletionText adds a paragraph about them only when some were
// found.
constexpr auto kPackage = "kudora";

QString canonical(const QString &folder) {
    // canonicalFilePath() resolves links but is empty for a path that does not exist; the cleaned
    // path then stands in, so there is still something to compare.
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? QDir::cleanPath(folder) : path;
}

// Whether the package's list of files (kudora.list, or kudora:ARCH.list) holds the program.
bool packageHolds(const QString &packageInfoDir, const QString &program) {
    const QString package = QString::fromLatin1(kPackage);
    // The colon in the second pattern keeps out packages whose names only begin the same, such as
    // a "kudora-extra.list". A folder that does not exist gives no names, and the answer is false.
    const QStringList lists =
        QDir(packageInfoDir)
            .entryList({package + QLatin1String(".list"), package + QLatin1String(":*.list")},
                       QDir::Files);
    for (const QString &name : lists) {
        QFile list(QDir(packageInfoDir).filePath(name));
        // A list that cannot be read is passed over, as another one may still name the program.
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!list.atEnd()) {
            // readLine() keeps the line end, so without trimmed() a line that has one would never
            // match. The whole path must be equal, not just a part of it.
            if (QString::fromUtf8(list.readLine()).trimmed() == program)
                return true;
        }
    }
    return false;
}

RemovalAdvice findInstallation(const QString &programDir, const QString &installedDir,
                               const QString &packageInfoDir) {
    using Installation = RemovalAdvice::Installation;
    const QString here = canonical(programDir);
    // Asked before the folders are compared: a package may use the same folder as an installation
    // by hand, and the comparison below would then report Installed. The path looked for has its
    // links resolved.
    if (packageHolds(packageInfoDir, QDir(here).filePath(QStringLiteral("kudorix"))))
        return {Installation::Package, {}, {}};
    // Both sides are resolved, so a link to the installation folder counts as that folder.
    if (here == canonical(installedDir))
        return {Installation::Installed, {}, {}};
    // A build folder holds the program in a folder of its own: the whole build goes.
    const QString parent = QFileInfo(here).path();
    // For a program in /home/ann/kudora/build/bin with CMakeCache.txt in build, the advice names
    // build; without that file it names bin.
    const bool built = QFileInfo::exists(QDir(parent).filePath(QStringLiteral("CMakeCache.txt")));
    return {Installation::OwnFolder, QDir::toNativeSeparators(built ? parent : here), {}};
}

} // namespace

RemovalAdvice RemovalAdvice::Find(const QString &programDir, const QString &installedDir,
                                  const QString &packageInfoDir) {
    RemovalAdvice advice = findInstallation(programDir, installedDir, packageInfoDir);
    // comps.va, or one in a language beside it.
    const QString own = DatabaseLocator::OwnFolder();
    // Only files count: an empty or absent folder leaves ownCompliments empty, and the message
    // then says nothing of it.
    if (!QDir(own).entryList({QStringLiteral("comps*.va")}, QDir::Files).isEmpty())
        advice.ownCompliments = QDir::toNativeSeparators(own);
    return advice;
}

QString RemovalAdvice::CompletionText() const {
    const QString done = installationText();
    if (ownCompliments.isEmpty())
        return done;
    //: %1 is a folder, such as /home/ann/.local/share/kudora.
    return done + QStringLiteral("\n\n") +
           QCoreApplication::translate("ProgramCommands",
                                       "Your own compliments are kept in the folder %1; delete "
                                       "it too if you do not want them any more.")
               .arg(ownCompliments);
}

QString RemovalAdvice::installationText() const {
    switch (installation) {
    case Installation::Package:
        //: "kudora" and the command are typed as they are.
        return QCoreApplication::translate(
            "ProgramCommands", "Kudora settings have been removed from your computer.  To remove "
                               "the program too, remove the package \"kudora\" with your package "
                               "manager (for example: sudo apt remove kudora).");
    case Installation::Installed:
        //: install_manifest.txt is a file's name, typed as it is.
        return QCoreApplication::translate(
            "ProgramCommands", "Kudora settings have been removed from your computer.  To remove "
                               "the program too, delete the files listed in install_manifest.txt "
                               "in the folder where it was built.");
    case Installation::OwnFolder:
        // The text after the switch serves this case, so the function returns a message on every
        // path.
        break;
    }
    //: %1 is a folder, such as /home/ann/kudora/build.
    return QCoreApplication::translate("ProgramCommands",
                                       "Kudora settings have been removed from your computer.  To "
                                       "remove the program too, delete the folder %1.")
        .arg(folder);
}

} // namespace kudora
