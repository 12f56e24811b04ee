// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/ui/CanvasLabelRenderer.h"

#include "platform/LabelCanvas.h"
#include "platform/NativeWindows.h"
#include "saver/motion/LabelFrame.h"
#include "saver/motion/LabelLayout.h"

#include <utility>

namespace kudora {

// Draws the label through a window system canvas. Make obtains the canvas and must have returned
// true before Frame runs, since Frame uses it unchecked. Frame refreshes the text's coverage when
// the layout count has changed, then redraws the old and new areas. Reset drops the canvas and
// lets the next load ask again.
CanvasLabelRenderer::CanvasLabelRenderer() = default;
CanvasLabelRenderer::~CanvasLabelRenderer() = default;

void CanvasLabelRenderer::Reset() {
    m_canvas.reset();
    m_asked = false;
}

bool CanvasLabelRenderer::Make(const NativeWindows &windows, quint64 window,
                               std::function<void()> exposed, const QColor &color,
                               const QPixmap &picture, const QRect &clip) {
    m_asked = true;
    m_canvas = windows.CanvasFor(window, std::move(exposed));
    if (!m_canvas)
        return false;
    m_canvas->SetBackground(color, picture.isNull() ? QImage() : picture.toImage());
    m_canvas->SetClip(clip);
    // No layout count is -1, so the first Frame always hands over the coverage.
    m_layout = -1;
    m_stale = QRect();
    return true;
}

void CanvasLabelRenderer::Frame(const QRect &before, const QRect &after, LabelLayout &layout,
                                const LabelFrame &frame) {
    layout.Prepare(frame.pointSize);
    if (m_layout != layout.layouts()) {
        m_canvas->SetText(layout.Coverage());
        m_layout = layout.layouts();
    }
    const bool visible = frame.visible && !layout.text().isEmpty();
    // The coverage starts at the ink's corner, not the box's: a box at (100, 50) with ink from
    // (-2, -2) goes to (98, 48).
    const QPoint at = frame.at + layout.ink().topLeft();
    // Taking the stale area also empties it, so it is cleared once.
    const QRect leaving = before.united(std::exchange(m_stale, QRect()));
    // Areas that overlap go in one call. Apart, as x 0 to 100 and 500 to 600, two calls leave out
    // the gap between.
    if (leaving.intersects(after)) {
        m_canvas->Frame(leaving.united(after), at, frame.color, visible);
    } else {
        m_canvas->Frame(leaving, at, frame.color, visible);
        m_canvas->Frame(after, at, frame.color, visible);
    }
}

bool CanvasLabelRenderer::laysTextAbove() const {
    return m_canvas && m_canvas->LaysTextAbove();
}

void CanvasLabelRenderer::MarkStale(const QRect &area) {
    m_stale = m_stale.united(area);
}

void CanvasLabelRenderer::WidgetPainted() {
    if (m_canvas)
        m_canvas->WidgetPainted();
}

} // namespace kudora
