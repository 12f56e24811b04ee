// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <optional>

typedef struct _XDisplay Display;
struct xcb_connection_t;

namespace kudora {

// Requests about the program's own window that a pager or task bar sends on the user's behalf,
// which the focus-stealing prevention of window managers (KWin, mutter, marco, xfwm4) lets
// through. They go out on Qt's connection, so they reach the window manager after Qt's map
// request of the same window; the server's clock and the user's idle time come from a
// connection of its own.
class X11WindowRequests {
public:
    // `display` empty: $DISPLAY.
    explicit X11WindowRequests(const QByteArray &display = QByteArray());
    ~X11WindowRequests();
    X11WindowRequests(const X11WindowRequests &) = delete;
    X11WindowRequests &operator=(const X11WindowRequests &) = delete;
    bool isConnected() const { return m_display != nullptr; }

    // Gives `window` the focus and raises it, for the launch `startupId` (empty: none), whose
    // busy feedback then ends. False where no window manager takes such a request.
    bool Activate(xcb_connection_t *connection, uint32_t window, const QByteArray &startupId);
    // Raises `window` above the others, leaving the focus where it is. False where the window
    // manager takes no such request.
    bool RaiseWithoutFocus(xcb_connection_t *connection, uint32_t window);
    // How long ago the user last pressed a key or moved the mouse.
    std::optional<std::chrono::milliseconds> SinceUserInput();
    // The X server's time now: a request stamped with it is the newest the window manager saw.
    uint32_t ServerTime();

private:
    Display *m_display = nullptr;
    unsigned long m_clockWindow = 0;
};

} // namespace kudora
