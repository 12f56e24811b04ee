// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

struct MainCommandLine;

// `kudorix --tell`: one compliment on standard output, chosen as the window's "Tell Me Now"
// would, with the memory stored afterwards. Exit codes: 0 told, 1 nothing qualifies,
// 2 no usable database. The database in `language` is preferred where one is found.
int RunTellCommand(const MainCommandLine &line, const QString &workingDir,
                   const QString &programDir, const QString &dataDir,
                   const QString &language = QString());

} // namespace kudora
