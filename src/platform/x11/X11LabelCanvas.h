// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LabelCanvas.h"

#include <QAbstractNativeEventFilter>
#include <functional>
#include <memory>

namespace kudora {

// The X server draws each frame with the Render extension: the background (a colour, or the
// desktop picture kept in a pixmap) and the text's coverage live on the server, and a frame is
// a handful of small requests. Composed in a pixmap, then copied, so no half-drawn frame shows.
class X11LabelCanvas : public LabelCanvas, public QAbstractNativeEventFilter {
public:
    // Null where the display or its Render extension is missing, or the window's pixels are
    // not the plain 24-bit kind.
    static std::unique_ptr<X11LabelCanvas> Create(quint64 window, std::function<void()> exposed);
    ~X11LabelCanvas() override;

    void SetBackground(const QColor &color, const QImage &picture) override;
    void SetText(const QImage &coverage) override;
    void SetClip(const QRect &clip) override;
    void Frame(const QRect &area, const QPoint &at, const QColor &color, bool visible) override;
    void WidgetPainted() override { m_widgetPainted = true; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Server;
    explicit X11LabelCanvas(std::unique_ptr<Server> server, std::function<void()> exposed);
    void ensureScratch(const QSize &size);
    void setFill(const QColor &color);

    std::unique_ptr<Server> m_server;
    std::function<void()> m_exposed;
    bool m_widgetPainted = true; // the widget's first picture may still be on its way
};

} // namespace kudora
