// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CompositorRules.h"

#include <QGuiApplication>

namespace kudora {

bool CompositorOwnsWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace kudora
