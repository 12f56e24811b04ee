// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredMemory.h"

#include "compliments/RecentCompliments.h"
#include "store/SettingsStore.h"

namespace kudora {

namespace {
const QString kSection = QStringLiteral("Startup");
const QString kApplication = QString::fromLatin1(SettingsStore::kApplication);
} // namespace

void LoadRecentCompliments(const SettingsStore &store, RecentCompliments &memory) {
    memory.Load(store.ReadSection(kApplication, kSection));
}

bool SaveRecentCompliments(SettingsStore &store, RecentCompliments &memory,
                           const QList<std::pair<QString, QString>> &others) {
    // Read and written under one lock, so a pick of the other program cannot slip between.
    RecentCompliments merged;
    const bool saved = store.UpdateSection(
        kApplication, kSection, [&memory, &merged, &others](const QHash<QString, QString> &onDisk) {
            merged = memory.MergedWith(onDisk);
            return merged.Entries() + others;
        });
    if (saved)
        memory = merged;
    return saved;
}

} // namespace kudora
