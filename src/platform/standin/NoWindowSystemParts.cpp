// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build without a window system the program knows: the session bus parts still work (the
// StatusNotifierItem tray, the session's screen saver, notifications).
#include "platform/QuietTimeProbe.h"
#include "platform/TrayHost.h"
#include "platform/WindowSystemParts.h"

namespace kudora {

std::unique_ptr<QuietTimeProbe> WindowSystemQuietTimeProbe() {
    return nullptr;
}

std::unique_ptr<TrayHost> WindowSystemTrayHost() {
    return nullptr;
}

void ShowNextAsNormal(QWindow *) {}

bool BringForwardForUser(QWindow *, const QByteArray &) {
    return false;
}

bool RaiseWithoutFocus(QWindow *) {
    return false;
}

std::optional<std::chrono::milliseconds> TimeSinceUserInput() {
    return std::nullopt;
}

} // namespace kudora
