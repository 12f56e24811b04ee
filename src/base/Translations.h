// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace kudora {

// Where Kudora's translations are: beside the program (a build folder), then the data folder.
QStringList TranslationFolders(const QString &programDir, const QString &dataDir);

// The user's languages, most wanted first, as gettext programs read them: each entry of
// LANGUAGE (a colon list), then the first of LC_ALL, LC_MESSAGES and LANG that is set. A
// locale name gives its language with and without the territory ("de_AT.UTF-8": "de_AT",
// "de"); "C" and "POSIX" stand for English.
QStringList UserLanguages();

// The first of `languages` Kudora is translated into (a kudora_<language>.qm in one of
// `folders`); empty when English comes first or none is translated.
QString TranslatedLanguage(const QStringList &languages, const QStringList &folders);

// What each program does at start: the first of the user's languages Kudora speaks, its
// translation loaded from beside the program or the data folder. Empty for English.
QString LoadUserTranslation(const QString &programDir, const QString &dataDir);

// Loads Kudora's translation into `language` and Qt's own (its standard dialogs and buttons),
// and makes `language` the default locale's unless the system's is of that language already.
// False when Kudora's could not be loaded.
bool InstallTranslations(const QString &language, const QStringList &folders);

} // namespace kudora
