// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystemParts.h"

#include "platform/x11/X11QuietTimeProbe.h"
#include "platform/x11/X11WindowRequests.h"
#include "platform/x11/XEmbedTrayHost.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace kudora {

namespace {
// A part with a connection of its own to the X server, where the program runs on it: built for
// X11, it may still run on another platform plugin (Wayland, offscreen).
template <typename Part> std::unique_ptr<Part> connectedOnX11() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto part = std::make_unique<Part>();
    if (!part->isConnected())
        return nullptr;
    return part;
}

xcb_connection_t *qtConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Made when first wanted, kept for the program's life.
X11WindowRequests *windowRequests() {
    static const std::unique_ptr<X11WindowRequests> requests = connectedOnX11<X11WindowRequests>();
    return requests.get();
}
} // namespace

std::unique_ptr<QuietTimeProbe> WindowSystemQuietTimeProbe() {
    return connectedOnX11<X11QuietTimeProbe>();
}

std::unique_ptr<TrayHost> WindowSystemTrayHost() {
    return connectedOnX11<XEmbedTrayHost>();
}

bool BringForwardForUser(QWindow *window, const QByteArray &startupId) {
    xcb_connection_t *connection = qtConnection();
    X11WindowRequests *requests = windowRequests();
    if (!window || !connection || !requests)
        return false;
    return requests->Activate(connection, static_cast<uint32_t>(window->winId()), startupId);
}

bool RaiseWithoutFocus(QWindow *window) {
    xcb_connection_t *connection = qtConnection();
    X11WindowRequests *requests = windowRequests();
    return window && connection && requests &&
           requests->RaiseWithoutFocus(connection, static_cast<uint32_t>(window->winId()));
}

std::optional<std::chrono::milliseconds> TimeSinceUserInput() {
    X11WindowRequests *requests = windowRequests();
    return requests ? requests->SinceUserInput() : std::nullopt;
}

void ShowNextAsNormal(QWindow *window) {
    xcb_connection_t *connection = window ? qtConnection() : nullptr;
    if (!connection)
        return;
    // On Qt's own connection, so the change reaches the server before Qt's map request.
    const auto id = static_cast<xcb_window_t>(window->winId());
    // WM_HINTS: flags, input, initial_state, ...; StateHint is flag 2, NormalState is 1.
    constexpr uint32_t kStateHint = 2;
    constexpr uint32_t kNormalState = 1;
    constexpr uint32_t kFields = 9;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kFields),
        nullptr);
    uint32_t hints[kFields] = {};
    if (reply && reply->format == 32) {
        const int length = std::min<int>(xcb_get_property_value_length(reply) / 4, kFields);
        const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        std::copy(values, values + length, hints);
    }
    std::free(reply);
    if ((hints[0] & kStateHint) && hints[2] == kNormalState)
        return;
    hints[0] |= kStateHint;
    hints[2] = kNormalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                        32, kFields, hints);
}

} // namespace kudora
