// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// A file in a folder as the settings keep it ("AppPath"): trailing blanks go, and a separator
// comes between unless the folder already ends in one. A stored Windows path may end in "\",
// which is this system's separator here; an empty folder names the file at the root.
QString FileInFolder(const QString &folder, const QString &fileName);

// The same file in a language: "comps.va" in "de" is "comps.de.va". Empty when `language` is
// not a language name ("de", "pt_BR"), so a name from outside never leaves its folder, or when
// the file name has no extension.
QString InLanguage(const QString &path, const QString &language);

} // namespace kudora
