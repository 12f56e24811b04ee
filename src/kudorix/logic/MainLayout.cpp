// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/MainLayout.h"

#include <algorithm>

namespace kudora {

// Raises the outer size to the minimum first, then takes fixed shares of the result: a height of
// 1000 becomes 2505, which puts the buttons at about 1320.
MainLayout MainLayout::For(double outerWidth, double outerHeight) {
    MainLayout layout;
    layout.width = std::max(outerWidth, kMinWidth);
    layout.height = std::max(outerHeight, kMinHeight);
    layout.textHeight = layout.height * 0.31737;
    layout.textWidth = layout.width * 0.97832;
    layout.buttonsTop = layout.height * 0.52695;
    return layout;
}

} // namespace kudora
