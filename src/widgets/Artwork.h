// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace kudora {

// The program icon (16 to 64 pixels, drawn from its scalable source) and the banner.
QIcon ProgramIcon();
// 312 x 36 at the design's size, drawn sharp for the screens' highest pixel ratio: the light
// banner on a light palette, the dark one where the palette's windows are dark, so it does not
// glare out of a dark desktop.
QPixmap BannerPixmap(QSize size = QSize(312, 36),
                     const QPalette &palette = QGuiApplication::palette());

} // namespace kudora
