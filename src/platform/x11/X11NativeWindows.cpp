// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NativeWindows.h"

#include "platform/x11/X11ErrorTrap.h"
#include "platform/x11/X11LabelCanvas.h"

#include <QGuiApplication>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kudora {

namespace {

// A text property of `window` of the given type (AnyPropertyType: any), or empty.
QString textProperty(Display *display, Window window, Atom property, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QString text;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (format == 8)
            text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
        XFree(data);
    }
    return text;
}

QString windowName(Display *display, Window window, Atom netWmName, Atom utf8) {
    QString name = textProperty(display, window, netWmName, utf8);
    if (!name.isEmpty())
        return name;
    char *plain = nullptr;
    if (XFetchName(display, window, &plain) && plain) {
        name = QString::fromLocal8Bit(plain);
        XFree(plain);
    }
    return name;
}

struct WindowMarks {
    Atom netWmName;
    Atom utf8;
    Atom role;
};

bool isNamed(Display *display, Window window, const QString &caption, const WindowMarks &marks) {
    return windowName(display, window, marks.netWmName, marks.utf8) == caption ||
           // The mark Qt gives a window that names its role (QWidget::setWindowRole).
           textProperty(display, window, marks.role, AnyPropertyType) == caption;
}

bool search(Display *display, Window parent, const QString &caption, int depth,
            const WindowMarks &marks) {
    Window root = 0, parentOut = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        found = isNamed(display, children[i], caption, marks) ||
                (depth > 1 && search(display, children[i], caption, depth - 1, marks));
    }
    if (children)
        XFree(children);
    return found;
}

// Deeper than any window manager nests a client; a bound all the same.
constexpr int kMaxDepth = 32;

// One connection for the watching, which asks a few times a second.
Display *watchConnection() {
    static Display *display = XOpenDisplay(nullptr);
    return display;
}

// Searches the X server's whole window tree (top-level windows, and client windows however deep
// a window manager nests them in frames) by WM_NAME, _NET_WM_NAME and WM_WINDOW_ROLE.
class X11NativeWindows : public NativeWindows {
public:
    bool Exists(const QString &caption) const override;
    std::optional<QSize> ClientSize(quint64 window) const override;
    quint64 DesktopRootWindow() const override;
    void KeepOutOfSwitchers(quint64 window) const override;
    std::unique_ptr<LabelCanvas> CanvasFor(quint64 window,
                                           std::function<void()> exposed) const override {
        // Only a window Qt made on this X server (not one of the offscreen platform).
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        return X11LabelCanvas::Create(window, std::move(exposed));
    }
};

} // namespace

std::unique_ptr<NativeWindows> NativeWindows::Create() {
    return std::make_unique<X11NativeWindows>();
}

bool X11NativeWindows::Exists(const QString &caption) const {
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    bool found = false;
    {
        const X11ErrorTrap windowsMayVanish(display);
        const WindowMarks marks{XInternAtom(display, "_NET_WM_NAME", False),
                                XInternAtom(display, "UTF8_STRING", False),
                                XInternAtom(display, "WM_WINDOW_ROLE", False)};
        // Top-level windows are the root's children; a reparenting window manager puts mapped
        // ones inside its frames, some a level further down inside a wrapper: the whole tree.
        found = search(display, DefaultRootWindow(display), caption, kMaxDepth, marks);
    }
    XCloseDisplay(display);
    return found;
}

std::optional<QSize> X11NativeWindows::ClientSize(quint64 window) const {
    Display *display = watchConnection();
    if (window == 0 || !display)
        return std::nullopt;
    XWindowAttributes attributes{};
    Status ok = 0;
    {
        const X11ErrorTrap windowMayVanish(display);
        ok = XGetWindowAttributes(display, Window(window), &attributes);
    }
    if (!ok)
        return std::nullopt;
    return QSize(attributes.width, attributes.height);
}

void X11NativeWindows::KeepOutOfSwitchers(quint64 window) const {
    Display *display = watchConnection();
    if (window == 0 || !display || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Qt adds its own states to these when it shows the window, keeping what it finds. A
    // window not shown holds no state another owns: replaced, so a second start adds none twice.
    Atom states[] = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                     XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};
    // The trap's end waits for the server: the states are in place before Qt, on its own
    // connection, reads them.
    const X11ErrorTrap windowMayVanish(display);
    XChangeProperty(display, Window(window), XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM,
                    32, PropModeReplace, reinterpret_cast<unsigned char *>(states), 2);
}

quint64 X11NativeWindows::DesktopRootWindow() const {
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    const quint64 root = DefaultRootWindow(display);
    XCloseDisplay(display);
    return root;
}

} // namespace kudora
