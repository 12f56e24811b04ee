// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// The "system directory" the programs ask the system for, with its trailing separator: here
// where the screen saver is installed, beside the main program.
QString GetSystemDir();

} // namespace kudora
