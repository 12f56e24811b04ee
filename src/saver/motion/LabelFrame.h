// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

namespace kudora {

// The compliment in one frame, in window pixels, as either renderer draws it.
struct LabelFrame {
    QPoint at; // the top-left of the box the text advances through
    double pointSize = 18;
    QColor color;
    bool visible = false;
    QRect clip; // the primary screen: the compliment never shows on a neighbouring one
};

} // namespace kudora
