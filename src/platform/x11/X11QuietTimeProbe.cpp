// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11QuietTimeProbe.h"

#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <unistd.h>
#include <vector>

namespace kudora {

namespace {

// The long values of a window property; empty when it is missing or of another format.
std::vector<unsigned long> longProperty(Display *display, Window window, const char *name,
                                        Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> values;
    const Atom property = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands over 32-bit items as C longs, which take 8 bytes each on 64-bit Linux, so
        // reading them as 32-bit integers would split the values.
        const auto *longs = reinterpret_cast<const unsigned long *>(data);
        values.assign(longs, longs + count);
    }
    if (data)
        XFree(data);
    return values;
}

} // namespace

X11QuietTimeProbe::X11QuietTimeProbe(const QByteArray &display) {
    // A failed connection leaves null, and both checks then answer false: nothing is held back.
    m_display = XOpenDisplay(display.isEmpty() ? nullptr : display.constData());
}

X11QuietTimeProbe::~X11QuietTimeProbe() {
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11QuietTimeProbe::ShouldWait(const QRect &screen) {
    // The screen saver is asked about only when no full-screen window was found.
    return FullScreenWindowOn(screen) || ScreenSaverRunning();
}

bool X11QuietTimeProbe::FullScreenWindowOn(const QRect &screen) {
    if (!m_display)
        return false;
    const Window root = DefaultRootWindow(m_display);
    const auto active = longProperty(m_display, root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // Zero is how a window manager says that no window is active.
    if (active.empty() || active[0] == 0)
        return false;
    const Window window = active[0];
    // Set before the first request to the active window, which may close at any moment. A failed
    // request then yields an empty list or a zero status, and the answer is false.
    const X11ErrorTrap windowMayVanish(m_display);
    bool fullScreen = false;
    const Atom fullScreenState = XInternAtom(m_display, "_NET_WM_STATE_FULLSCREEN", False);
    // A window can hold several states at once, so one match anywhere in the list is enough.
    for (unsigned long state : longProperty(m_display, window, "_NET_WM_STATE", XA_ATOM))
        fullScreen |= state == fullScreenState;
    const auto pid = longProperty(m_display, window, "_NET_WM_PID", XA_CARDINAL);
    // A window that names no process counts as another program's.
    const bool ours = !pid.empty() && pid[0] == static_cast<unsigned long>(getpid());
    bool covers = false;
    Window unused = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    // XGetGeometry gives a position relative to the parent, perhaps a window manager's frame, so
    // the translation overwrites x and y with the place on the root. A window at 0,0 in a frame at
    // 1920,0 gives 1920,0, which does not touch a screen spanning 0 to 1919.
    if (fullScreen && !ours &&
        XGetGeometry(m_display, window, &unused, &x, &y, &width, &height, &border, &depth) &&
        XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &unused))
        covers = QRect(x, y, int(width), int(height)).intersects(screen);
    return covers;
}

bool X11QuietTimeProbe::ScreenSaverRunning() {
    if (!m_display)
        return false;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(m_display, &eventBase, &errorBase))
        return false;
    XScreenSaverInfo *info = XScreenSaverAllocInfo();
    bool on = false;
    // A failed allocation or query leaves `on` false, as do the states for off and disabled.
    if (info && XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), info))
        on = info->state == ScreenSaverOn;
    if (info)
        XFree(info);
    return on;
}

} // namespace kudora
