// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LabelCanvas.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kudora {

// What the saver asks of the window system about windows that are not its own: the host
// window it draws in, the desktop's root, and whether a saver of any process already runs.
class NativeWindows {
public:
    virtual ~NativeWindows() = default;
    // Is there a top-level window with exactly this caption, or marked with it (a window whose
    // caption the user reads in their own language), hidden ones included, in any process of
    // the user's display?
    virtual bool Exists(const QString &caption) const = 0;
    // The inner size of any window of the display, or nothing when there is no such window.
    virtual std::optional<QSize> ClientSize(quint64 window) const = 0;
    // The window that shows the desktop itself (0 where there is none).
    virtual quint64 DesktopRootWindow() const = 0;
    // Draws the compliment on `window` (one of ours) without repainting the widget; null where
    // the window system offers no such way. `exposed` is called when part of the window must
    // be drawn afresh (another window went from above it).
    virtual std::unique_ptr<LabelCanvas> CanvasFor(quint64 window,
                                                   std::function<void()> exposed) const {
        Q_UNUSED(window);
        Q_UNUSED(exposed);
        return nullptr;
    }

    // Keeps `window` (one of ours, not yet shown) out of task bars, pagers and window
    // switchers: the full-screen saver is no window a user switches to.
    virtual void KeepOutOfSwitchers(quint64 window) const { Q_UNUSED(window); }

    // The window system this build was made for (chosen when it is configured).
    static std::unique_ptr<NativeWindows> Create();
    // The one the program runs on: on Wayland no other program's windows are seen, and
    // nothing there connects to an X server.
    static std::unique_ptr<NativeWindows> ForThisSession();
};

} // namespace kudora
