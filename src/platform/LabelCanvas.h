// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace kudora {

// Draws the moving compliment onto a window through the window system itself: the text's
// coverage and the background are handed over once, and each frame only says where the text
// is and in which colour, so no picture travels to the display per frame.
class LabelCanvas {
public:
    virtual ~LabelCanvas() = default;
    // A plain colour, or (not null) the picture behind the text, the size of the window.
    virtual void SetBackground(const QColor &color, const QImage &picture) = 0;
    // How much of each pixel the text covers (Format_Alpha8); its top-left is what Frame places.
    virtual void SetText(const QImage &coverage) = 0;
    // Nothing outside this part of the window is drawn on.
    virtual void SetClip(const QRect &clip) = 0;
    // Gives `area` back its background and lays the text over it at `at` in `color` (when
    // visible), all at once.
    virtual void Frame(const QRect &area, const QPoint &at, const QColor &color, bool visible) = 0;
    // The widget painted the window its own way (shown again, or a first picture): what it
    // sent must reach the screen before the next frame, which then clears the text it drew.
    virtual void WidgetPainted() = 0;
    // Whether the text lies on a surface of its own above the window, which then keeps only
    // the background: the widget must paint no text of its own under it.
    virtual bool LaysTextAbove() const { return false; }
};

} // namespace kudora
