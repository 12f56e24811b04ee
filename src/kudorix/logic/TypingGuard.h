// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>

namespace kudora {

// A compliment that comes by itself must not take the keys the user is typing into another
// program: right after a key or the mouse was used, the window comes forward without the
// keyboard, which follows when the user clicks it.
struct TypingGuard {
    static constexpr std::chrono::milliseconds kTypingPause{2000};
    // `sinceInput`: how long ago the user last typed or moved the mouse; nullopt where the
    // window system does not tell.
    static bool MayTakeKeyboard(std::optional<std::chrono::milliseconds> sinceInput) {
        return !sinceInput || *sinceInput >= kTypingPause;
    }
};

} // namespace kudora
