// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kudora {

// The family both programs' windows were laid out in: the compliment's font until the user
// chooses another, and what a stored font that names no family falls back to.
inline constexpr auto kDesignFontFamily = "Arial";
// The screen saver's compliment until the user chooses a colour (stored as "255"), 0xRRGGBB.
inline constexpr unsigned kDefaultComplimentRgb = 0xff0000;

} // namespace kudora
