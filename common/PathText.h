// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// Appends "\" unless the trimmed path already ends in "/" or "\"; trailing blanks go first.
// An empty path becomes "\".
void AddSlash(QString &path);

// The text up to, not including, its first NUL character.
QString StripNull(const QString &text);

} // namespace kudora
