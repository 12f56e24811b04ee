// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <chrono>
#include <optional>

namespace kudora {

// How long ago the user last typed or moved the mouse, as the desktop's own idle monitor on
// the session bus tells (GNOME's, on Wayland as on X11), where no window system call does.
// Nullopt where no such monitor answers.
std::optional<std::chrono::milliseconds>
SessionIdleTime(const QDBusConnection &bus = QDBusConnection::sessionBus());

// The window system's answer where it has one, else the session's.
std::optional<std::chrono::milliseconds> UserIdleTime();

} // namespace kudora
