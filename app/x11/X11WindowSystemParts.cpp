// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystemParts.h"

#include "X11QuietTimeProbe.h"
#include "XEmbedTrayHost.h"

#include <QGuiApplication>

namespace kudora {

namespace {
// Built for X11, the program may still run on another platform plugin (Wayland, offscreen).
bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
} // namespace

std::unique_ptr<QuietTimeProbe> WindowSystemQuietTimeProbe() {
    if (!onX11())
        return nullptr;
    auto probe = std::make_unique<X11QuietTimeProbe>();
    if (!probe->isConnected())
        return nullptr;
    return probe;
}

std::unique_ptr<TrayHost> WindowSystemTrayHost() {
    if (!onX11())
        return nullptr;
    auto host = std::make_unique<XEmbedTrayHost>();
    if (!host->isConnected())
        return nullptr;
    return host;
}

} // namespace kudora
