// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// Is there a top-level window with exactly this caption, hidden ones included, in any process
// of the user's display?
class WindowFinder {
public:
    virtual ~WindowFinder() = default;
    virtual bool Exists(const QString &caption) const = 0;
};

// Searches the X server's whole window tree (top-level windows, and client windows however deep
// a window manager nests them in frames) by WM_NAME and _NET_WM_NAME.
class X11WindowFinder : public WindowFinder {
public:
    bool Exists(const QString &caption) const override;
};

} // namespace kudora

#include <QSize>
#include <optional>

namespace kudora::X11Windows {

// The inner size of any window of the display, or nothing when there is no such window.
std::optional<QSize> ClientSize(quint64 window);
quint64 DesktopRootWindow();

} // namespace kudora::X11Windows
