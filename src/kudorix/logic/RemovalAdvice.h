// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// What is left to do, once the settings are gone, to take the program itself off this system:
// it depends on how the program came onto it.
struct RemovalAdvice {
    enum class Installation {
        Package,   // the package manager's package "kudora" holds it
        Installed, // installed where packages go, but by hand ("make install")
        OwnFolder, // a folder of its own: a build folder, or a copy
    };
    Installation installation = Installation::OwnFolder;
    QString folder; // for OwnFolder: the folder to delete
    // The folder of the user's own compliments, which the removal keeps; empty when there are
    // none.
    QString ownCompliments;

    // `programDir`: the running program's folder; `installedDir`: where an installation puts
    // the program; `packageInfoDir`: where the package manager lists each package's files.
    // The user's own compliments are looked for where the programs keep them.
    static RemovalAdvice Find(const QString &programDir, const QString &installedDir,
                              const QString &packageInfoDir = QStringLiteral("/var/lib/dpkg/info"));

    // The whole message that the settings are removed and what is left to do.
    QString CompletionText() const;

private:
    // What is left of the program, by how it was installed.
    QString installationText() const;
};

} // namespace kudora
