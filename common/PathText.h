// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// A file in a folder as the settings keep it ("AppPath"): trailing blanks go, and a separator
// comes between unless the folder already ends in one. A stored Windows path may end in "\",
// which is this system's separator here; an empty folder names the file at the root.
QString FileInFolder(const QString &folder, const QString &fileName);

} // namespace kudora
