// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CompositorRules.h"
#include "platform/NativeWindows.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef KUDORA_WITH_WAYLAND_CANVAS
#include "platform/wayland/WaylandLabelCanvas.h"
#endif

namespace kudora {

namespace {

// Wayland: no program sees another's windows or draws in them; the saver finds a running one
// by a lock of its own, and moves its text on a surface of its own.
class WaylandNativeWindows : public NativeWindows {
public:
    bool Exists(const QString &) const override { return false; }
    std::optional<QSize> ClientSize(quint64) const override { return std::nullopt; }
    quint64 DesktopRootWindow() const override { return 0; }
    std::unique_ptr<LabelCanvas> CanvasFor(quint64 window, std::function<void()>) const override {
#ifdef KUDORA_WITH_WAYLAND_CANVAS
        for (QWindow *candidate : QGuiApplication::allWindows())
            if (candidate->winId() == WId(window))
                return WaylandLabelCanvas::Create(candidate);
#else
        Q_UNUSED(window);
#endif
        return nullptr;
    }
};

} // namespace

std::unique_ptr<NativeWindows> NativeWindows::ForThisSession() {
    if (CompositorOwnsWindows())
        return std::make_unique<WaylandNativeWindows>();
    return Create();
}

} // namespace kudora
