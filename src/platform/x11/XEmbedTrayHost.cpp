// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/XEmbedTrayHost.h"

#include <QSocketNotifier>
#include <X11/Xlib.h>

namespace kudora {

XEmbedTrayHost::XEmbedTrayHost(const QByteArray &display, QObject *parent) : TrayHost(parent) {
    m_display = XOpenDisplay(display.isEmpty() ? nullptr : display.constData());
    if (!m_display)
        return;
    // The selection is named per screen: on screen 0 it is _NET_SYSTEM_TRAY_S0.
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(m_display));
    m_selection = XInternAtom(m_display, name.constData(), False);
    m_manager = XInternAtom(m_display, "MANAGER", False);
    // A new tray announces itself to the root window's structure listeners.
    XSelectInput(m_display, DefaultRootWindow(m_display), StructureNotifyMask);
    // Looked up only after listening on the root, so a tray starting in between is still
    // announced.
    lookForOwner();
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &XEmbedTrayHost::readEvents);
}

XEmbedTrayHost::~XEmbedTrayHost() {
    if (m_display)
        XCloseDisplay(m_display);
}

void XEmbedTrayHost::lookForOwner() {
    // With the server grabbed, the owner cannot vanish between the question and XSelectInput,
    // which would otherwise raise a BadWindow error.
    XGrabServer(m_display);
    const Window owner = XGetSelectionOwner(m_display, m_selection);
    // Its end is seen as the destruction of its window.
    if (owner != 0)
        XSelectInput(m_display, owner, StructureNotifyMask);
    XUngrabServer(m_display);
    // The ungrab must leave Xlib's buffer at once, or other clients would stay frozen.
    XFlush(m_display);
    m_owner = owner;
    setPresent(owner != 0);
}

void XEmbedTrayHost::readEvents() {
    bool check = false;
    // Drains the whole queue, since one wake-up of the notifier may stand for several events.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        // A MANAGER message carries the selection's atom in its second value, so other selections'
        // managers are ignored.
        if (event.type == ClientMessage && event.xclient.message_type == m_manager &&
            static_cast<unsigned long>(event.xclient.data.l[1]) == m_selection)
            check = true;
        else if (event.type == DestroyNotify && event.xdestroywindow.window == m_owner)
            check = true;
    }
    // However many events matched, the owner is asked for once, and the server's current answer
    // decides.
    if (check)
        lookForOwner();
}

} // namespace kudora
