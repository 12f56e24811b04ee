// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ForcedExitSave.h"

#include <cstdlib>
#include <utility>

namespace kudora {

namespace {
std::function<void()> &pendingSave() {
    static auto *save = new std::function<void()>; // alive for every exit handler
    return *save;
}
} // namespace

ForcedExitSave::ForcedExitSave(std::function<void()> save) {
    static const bool registered = std::atexit(runAtExit) == 0;
    (void)registered;
    pendingSave() = std::move(save);
}

ForcedExitSave::~ForcedExitSave() {
    pendingSave() = nullptr;
}

void ForcedExitSave::runAtExit() {
    // Taken first: a save that itself ends in exit() must not run again.
    if (const std::function<void()> save = std::exchange(pendingSave(), nullptr))
        save();
}

} // namespace kudora
