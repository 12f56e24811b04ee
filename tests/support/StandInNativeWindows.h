// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/NativeWindows.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <memory>

namespace kudora::test {

// What a saver asked of a window-system canvas, in order.
struct CanvasLog {
    struct Frame {
        QRect area;
        QPoint at;
        QColor color;
        bool visible;
    };
    int made = 0;
    QColor background;
    QImage picture;
    QRect clip;
    QList<QImage> texts;
    QList<Frame> frames;
    int widgetPaints = 0;
    std::function<void()> exposed; // what the window system would call
};

class RecordingCanvas : public LabelCanvas {
public:
    explicit RecordingCanvas(std::shared_ptr<CanvasLog> log) : m_log(std::move(log)) {}
    void SetBackground(const QColor &color, const QImage &picture) override {
        m_log->background = color;
        m_log->picture = picture;
    }
    void SetText(const QImage &coverage) override { m_log->texts << coverage; }
    void SetClip(const QRect &clip) override { m_log->clip = clip; }
    void Frame(const QRect &area, const QPoint &at, const QColor &color, bool visible) override {
        m_log->frames << CanvasLog::Frame{area, at, color, visible};
    }
    void WidgetPainted() override { ++m_log->widgetPaints; }

private:
    std::shared_ptr<CanvasLog> m_log;
};

// Other programs' windows as the test sets them, at any moment: the captions that exist, and
// host windows with their inner sizes. With `canvas` set, a canvas that records what it is
// asked is offered for the saver's window.
class StandInNativeWindows : public NativeWindows {
public:
    QStringList captions;
    QMap<quint64, QSize> sizes;
    quint64 root = 0;
    std::shared_ptr<CanvasLog> canvas;
    mutable int canvasAsked = 0;

    std::unique_ptr<LabelCanvas> CanvasFor(quint64, std::function<void()> exposed) const override {
        ++canvasAsked;
        if (!canvas)
            return nullptr;
        ++canvas->made;
        canvas->exposed = std::move(exposed);
        return std::make_unique<RecordingCanvas>(canvas);
    }

    bool Exists(const QString &caption) const override { return captions.contains(caption); }
    std::optional<QSize> ClientSize(quint64 window) const override {
        const auto it = sizes.find(window);
        return it == sizes.end() ? std::nullopt : std::optional<QSize>(*it);
    }
    quint64 DesktopRootWindow() const override { return root; }
};

} // namespace kudora::test
