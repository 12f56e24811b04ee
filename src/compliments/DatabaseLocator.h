// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PathText.h"

#include <QString>
#include <QStringList>
namespace kudora {

// Where each program looks for "comps.va", in order; the first file that exists wins.
namespace DatabaseLocator {

// The folder of the user's own database, the one the programs change: kudora under
// $XDG_DATA_HOME (~/.local/share/kudora).
QString OwnFolder();

// Working directory first; then the user's own folder, wherever the program starts; then the
// program's own folder and the installed data folder, so a program started from a menu or at
// login still finds its data.
QStringList MainProgramCandidates(const QString &workingDir, const QString &ownDir,
                                  const QString &programDir, const QString &dataDir);

// The user's own folder first, as the main program finds it from a menu; then the folder the
// main program stored under "AppPath", then the main program's places: a comps.va of one's
// own in the folder the saver starts in serves both programs alike.
QStringList SaverCandidates(const QString &ownDir, const QString &appPath,
                            const QString &workingDir, const QString &programDir,
                            const QString &dataDir);

// The first candidate that exists, or the first candidate when none does.
QString FirstExisting(const QStringList &candidates);

// Place by place, the database in `language` ("comps.de.va"), then the candidate itself; the
// first that exists wins, else FirstExisting(candidates). An empty language: FirstExisting.
QString FindInLanguage(const QStringList &candidates, const QString &language);

// The database to open: FindInLanguage(candidates, language), but when that is a database in
// `ownDir` that cannot be used (damaged, unreadable), the next place's, and `ownFault` says
// why in one sentence naming the file, for the program to say once.
struct Choice {
    QString path;
    QString ownFault;
};
Choice ChooseDatabase(const QStringList &candidates, const QString &language,
                      const QString &ownDir);

} // namespace DatabaseLocator

} // namespace kudora
