// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// The two folders the programs ask the system for, each with its trailing separator, or empty
// when there is none. Here the "system directory" is where the screen saver is installed,
// beside the main program, and the "Windows directory" is the user's configuration folder,
// below which the autostart entry lies.
QString GetSystemDir();
QString GetWindowsDir();

} // namespace kudora
