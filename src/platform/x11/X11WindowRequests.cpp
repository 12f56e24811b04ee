// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11WindowRequests.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace kudora {

namespace {

// _NET_ACTIVE_WINDOW's and _NET_RESTACK_WINDOW's source indication of a pager.
constexpr uint32_t kSourcePager = 2;

// Asks the server and waits for the answer. The 0 means the name is created if no client has
// interned it yet, so XCB_ATOM_NONE comes back only when the request itself fails.
xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb allocates replies with malloc and leaves them to the caller; freeing a null one is
    // harmless.
    std::free(reply);
    return result;
}

// Asking the server for the window's own root stays right on a display with several screens. A
// window that no longer exists gives XCB_WINDOW_NONE, which callers must check before sending.
xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window) {
    xcb_query_tree_reply_t *reply =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}

// A client message to the root window, where the window manager listens.
void sendToRoot(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                xcb_atom_t type, uint8_t format, const void *data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = format;
    event.window = window;
    event.type = type;
    // Always copies 20 bytes, so `data` must point to at least that many: five 32-bit values for
    // format 32, or a full piece of text for format 8.
    std::memcpy(event.data.data8, data, sizeof event.data.data8);
    // Format 8 carries startup notification text, whose listeners select property changes on the
    // root; format 32 carries window manager requests, which go to whoever holds the substructure
    // masks.
    const uint32_t mask =
        format == 8 ? XCB_EVENT_MASK_PROPERTY_CHANGE
                    : XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The event is only queued here; the public methods flush once their whole sequence is
    // written.
    xcb_send_event(connection, 0, root, mask, reinterpret_cast<const char *>(&event));
}

bool supports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t wanted) {
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr);
    bool found = false;
    // A missing property has format 0, so a root without the list counts as supporting nothing.
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The length is in bytes and an atom takes four, so 240 bytes hold 60 atoms.
        const int count = xcb_get_property_value_length(reply) / 4;
        found = std::find(atoms, atoms + count, wanted) != atoms + count;
    }
    std::free(reply);
    return found;
}

// A startup notification's value, quoted where the protocol needs it.
QByteArray startupValue(const QByteArray &value) {
    // A plain value goes out unquoted; one like a "b becomes "a \"b", with the outer quotes added
    // and the inner one escaped.
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray quoted = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Ends the launcher's busy feedback for `startupId`: the launched program has come.
void endLaunch(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
               const QByteArray &startupId) {
    // With its ending NUL, in pieces of 20 bytes: the first of type _BEGIN, the rest after it.
    QByteArray message = "remove: ID=" + startupValue(startupId);
    // QByteArray's size leaves out its own terminator, so the NUL is appended to be counted and
    // sent; it tells the receiver where the message ends.
    message.append('\0');
    xcb_atom_t type = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // For a 12-character id needing no quotes the message is 11 + 12 + 1 = 24 bytes, sent as one
    // piece of 20 and one of 4.
    for (qsizetype at = 0; at < message.size(); at += 20) {
        // Zeroed anew each round, so a short last piece is padded with NULs and carries nothing
        // left from the piece before.
        char piece[20] = {};
        std::memcpy(piece, message.constData() + at,
                    size_t(std::min<qsizetype>(20, message.size() - at)));
        sendToRoot(connection, root, window, type, 8, piece);
        type = more;
    }
}

} // namespace

X11WindowRequests::X11WindowRequests(const QByteArray &display) {
    m_display = XOpenDisplay(display.isEmpty() ? nullptr : display.constData());
    if (!m_display)
        return;
    // A window never shown, whose property changes tell the server's time.
    XSetWindowAttributes attributes{};
    // ServerTime() waits for a property event on this window; without this mask none would arrive
    // and it would block for ever.
    attributes.event_mask = PropertyChangeMask;
    m_clockWindow =
        XCreateWindow(m_display, DefaultRootWindow(m_display), -1, -1, 1, 1, 0, CopyFromParent,
                      InputOnly, CopyFromParent, CWEventMask, &attributes);
}

// Closing the connection also makes the server destroy the clock window, so it needs no call of
// its own.
X11WindowRequests::~X11WindowRequests() {
    if (m_display)
        XCloseDisplay(m_display);
}

// Without a connection this falls back to XCB_CURRENT_TIME, so Activate() can still send its
// request.
uint32_t X11WindowRequests::ServerTime() {
    if (!m_display)
        return XCB_CURRENT_TIME;
    const Atom stamp = XInternAtom(m_display, "_KUDORA_TIMESTAMP", False);
    // Appending zero bytes leaves the property as it is, yet the server still reports a change,
    // and that event carries its time.
    XChangeProperty(m_display, m_clockWindow, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    // Flushes the request and then blocks until the event comes back, which makes each call a
    // round trip.
    XWindowEvent(m_display, m_clockWindow, PropertyChangeMask, &event);
    return uint32_t(event.xproperty.time);
}

// Empty without a connection, without the screen saver extension, or when the query fails; a value
// of zero means input just now.
std::optional<std::chrono::milliseconds> X11WindowRequests::SinceUserInput() {
    int eventBase = 0;
    int errorBase = 0;
    if (!m_display || !XScreenSaverQueryExtension(m_display, &eventBase, &errorBase))
        return std::nullopt;
    XScreenSaverInfo *info = XScreenSaverAllocInfo();
    std::optional<std::chrono::milliseconds> idle;
    if (info && XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), info))
        idle = std::chrono::milliseconds(info->idle);
    if (info)
        XFree(info);
    return idle;
}

bool X11WindowRequests::Activate(xcb_connection_t *connection, uint32_t window,
                                 const QByteArray &startupId) {
    const xcb_window_t root = rootOf(connection, window);
    const xcb_atom_t activate = atom(connection, "_NET_ACTIVE_WINDOW");
    // Checked before anything is changed or sent, so a false return leaves the window untouched
    // and the caller free to try another way.
    if (root == XCB_WINDOW_NONE || !supports(connection, root, activate))
        return false;
    if (!startupId.isEmpty()) {
        // The window manager knows the launch by it: where it was started, and when.
        const xcb_atom_t property = atom(connection, "_NET_STARTUP_ID");
        // Written before the activation message on the same connection, so the property is already
        // in place when the window manager handles the request.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property,
                            atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()),
                            startupId.constData());
    }
    // Source, time, the requestor's active window (none).
    const uint32_t data[5] = {kSourcePager, ServerTime(), XCB_WINDOW_NONE, 0, 0};
    // The time is fetched over the other connection while this array is built, just before the
    // message is queued.
    sendToRoot(connection, root, window, activate, 32, data);
    if (!startupId.isEmpty())
        endLaunch(connection, root, window, startupId);
    // xcb keeps requests in a buffer, and they might otherwise wait there until something else
    // flushes it. True means the request was sent, not that the window manager obeyed.
    xcb_flush(connection);
    return true;
}

bool X11WindowRequests::RaiseWithoutFocus(xcb_connection_t *connection, uint32_t window) {
    const xcb_window_t root = rootOf(connection, window);
    const xcb_atom_t restack = atom(connection, "_NET_RESTACK_WINDOW");
    if (root == XCB_WINDOW_NONE || !supports(connection, root, restack))
        return false;
    // Source, no sibling, above all.
    const uint32_t data[5] = {kSourcePager, XCB_WINDOW_NONE, XCB_STACK_MODE_ABOVE, 0, 0};
    // Unlike the activation message this one has no time field, so the clock connection is not
    // used here.
    sendToRoot(connection, root, window, restack, 32, data);
    xcb_flush(connection);
    return true;
}

} // namespace kudora
