// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <functional>
#include <memory>

namespace kudora {

class LabelCanvas;
class LabelLayout;
class NativeWindows;
struct LabelFrame;

// The saver's frames drawn by the window system (see LabelCanvas): the background and the
// text's coverage are handed over once, and each frame gives back where the text was and lays
// it at its new place, without painting the widget.
class CanvasLabelRenderer {
public:
    CanvasLabelRenderer();
    ~CanvasLabelRenderer();

    // A new load: the canvas is made again for its background once the window shows.
    void Reset();
    bool isActive() const { return m_canvas != nullptr; }
    // The text lies above the window: the widget paints the background alone.
    bool laysTextAbove() const;
    // Whether this load asked the window system already: one that offers no canvas is not
    // asked again each frame.
    bool wasAsked() const { return m_asked; }
    // Asks the window system for a canvas on `window` over this background; false where it
    // offers none. `exposed`: part of the window must be painted afresh.
    bool Make(const NativeWindows &windows, quint64 window, std::function<void()> exposed,
              const QColor &color, const QPixmap &picture, const QRect &clip);

    // One frame: `before` and whatever else is stale gets its background back, and the text
    // is laid at its place in `after`.
    void Frame(const QRect &before, const QRect &after, LabelLayout &layout,
               const LabelFrame &frame);
    // A text was put somewhere without a frame of this canvas (the widget painted it, or a
    // new compliment replaced it): the next frame clears `area`.
    void MarkStale(const QRect &area);
    // The widget painted the window its own way.
    void WidgetPainted();

private:
    std::unique_ptr<LabelCanvas> m_canvas;
    bool m_asked = false; // in this load
    int m_layout = -1;    // the layout whose coverage the canvas holds
    QRect m_stale;        // where a text was that the next frame must clear
};

} // namespace kudora
