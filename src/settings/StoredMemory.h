// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace kudora {

class RecentCompliments;
class SettingsStore;

// The memory of the last compliments in "Startup" of the store, which both programs share.

// Stored keys replace positions only when they hold text.
void LoadRecentCompliments(const SettingsStore &store, RecentCompliments &memory);
// Merges with the memory on disk and writes the non-empty positions, with `others` of the
// same section in the same write; empty positions write and delete nothing. False when the
// store could not be written (`memory` is then as it was); on success `memory` is the merge.
bool SaveRecentCompliments(SettingsStore &store, RecentCompliments &memory,
                           const QList<std::pair<QString, QString>> &others = {});

} // namespace kudora
