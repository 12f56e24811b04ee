// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LabelCanvas.h"

#include <QImage>
#include <memory>

class QWindow;

namespace kudora {

// The compositor moves the text: it lies on a small surface of its own above the window
// (a subsurface), and a frame only moves that surface and, when the colour changes, draws
// its few pixels anew. The window itself keeps the background it painted once: redrawn
// through the toolkit, each frame would copy the whole screen's picture from one buffer to
// the next.
class WaylandLabelCanvas : public LabelCanvas {
public:
    // Null where the window has no Wayland surface or the compositor lacks what this needs.
    static std::unique_ptr<WaylandLabelCanvas> Create(QWindow *window);
    ~WaylandLabelCanvas() override;

    void SetBackground(const QColor &, const QImage &) override {}
    void SetText(const QImage &coverage) override;
    void SetClip(const QRect &clip) override;
    void Frame(const QRect &area, const QPoint &at, const QColor &color, bool visible) override;
    void WidgetPainted() override {}
    bool LaysTextAbove() const override { return true; }

private:
    struct Connection;
    struct Buffer;
    explicit WaylandLabelCanvas(std::unique_ptr<Connection> connection);
    Buffer *freeBuffer();
    void paint(Buffer &buffer, const QPoint &at, const QColor &color) const;
    void hide();

    std::unique_ptr<Connection> m_wl;
    QImage m_coverage;
    QRect m_clip;
    // What the surface shows now.
    bool m_shown = false;
    bool m_stale = true; // a new text or clip
    QPoint m_at;
    QColor m_color;
};

} // namespace kudora
