// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// $XDG_RUNTIME_DIR, where the session keeps the sockets of the speech service and the display.
// Screen saver daemons start their savers with little more than HOME and DISPLAY; the folder
// the login manager made for the user is then the one meant, and without it Qt complains on
// every start and speech looks for its service in the wrong place.
struct SessionRuntimeFolder {
    // `base`/`uid` when that is a folder of the user's own that only the user may enter (what
    // the login manager makes, and what Qt accepts); else empty.
    static QString UsersFolder(const QString &base, uint uid);
    // Sets XDG_RUNTIME_DIR to the user's folder under `base` when it is not set at all.
    static void AdoptWhenUnset(const QString &base = QStringLiteral("/run/user"));
};

} // namespace kudora
