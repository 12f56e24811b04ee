// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kudora {

// The main window's resize rule, in twips of the window's outer size.
struct MainLayout {
    static constexpr double kMinWidth = 5535;
    static constexpr double kMinHeight = 2505;

    double width = 0; // outer size after the minimum is applied
    double height = 0;
    double textHeight = 0;
    double textWidth = 0;
    double buttonsTop = 0;

    static MainLayout For(double outerWidth, double outerHeight);
};

} // namespace kudora
