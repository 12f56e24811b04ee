// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystemParts.h"

#include "X11QuietTimeProbe.h"
#include "XEmbedTrayHost.h"

#include <QGuiApplication>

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
} // namespace

std::unique_ptr<QuietTimeProbe> WindowSystemQuietTimeProbe() {
    return connectedOnX11<X11QuietTimeProbe>();
}

std::unique_ptr<TrayHost> WindowSystemTrayHost() {
    return connectedOnX11<XEmbedTrayHost>();
}

} // namespace kudora
