// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/DatabaseLocator.h"
#include "compliments/RandomSource.h"
#include "platform/NativeWindows.h"
#include "saver/logic/SaverInput.h"
#include "saver/logic/SaverPlatform.h"
#include "saver/logic/SaverRunLock.h"
#include "saver/motion/ColorCycle.h"
#include "settings/SaverSettings.h"
#include "store/SettingsStore.h"

#include <functional>
#include <memory>

namespace kudora {

// What one saver process keeps for its whole life, whatever it shows: the store, the colour
// cycle and the input counts survive a saver window shown again by the setup dialog's preview;
// the system's services are the ones a test may replace. The settings and the memory live in
// the SaverCore.
struct SaverServices {
    SettingsStore store;
    ColorCycle colors;
    SaverInput input;
    ClockSeededRandom random;
    std::unique_ptr<SaverPlatform> platform = SaverPlatform::Create();
    std::unique_ptr<NativeWindows> windows = NativeWindows::ForThisSession();
    // Held while this process runs a saver, where a running one cannot be found by its windows.
    SaverRunLock running{SaverRunLock::PathForThisSession()};
    // The user's own database, found before any other.
    QString ownDir = DatabaseLocator::OwnFolder();
    // Where the database is looked for after "AppPath", in this order (the last two also for
    // the preview's picture).
    QString workingDir; // where the saver started; empty: the current folder
    QString programDir; // the saver's own folder
    QString dataDir;    // the installed data folder
    QString language;   // the windows' language; its database comes first where there is one
    // Laid over the settings each time they are read (a module's command-line options).
    std::function<void(SaverSettings &)> adjust;
};

} // namespace kudora
