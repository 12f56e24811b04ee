// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kudora {

// Whether the program runs under a compositor that alone places windows, gives the focus and
// routes the input (Wayland): no program may raise or move its own window, cover the desktop
// by itself or grab the keyboard and mouse there.
bool CompositorOwnsWindows();

} // namespace kudora
