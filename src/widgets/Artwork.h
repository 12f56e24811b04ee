// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

namespace kudora {

// The program icon (16 to 64 pixels, drawn from its scalable source) and the banner.
QIcon ProgramIcon();
// 312 x 36 at the design's size, drawn sharp for the screens' highest pixel ratio.
QPixmap BannerPixmap(QSize size = QSize(312, 36));

} // namespace kudora
