// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>

namespace kudora {

// The options Qt's window system reads from a command line and takes away (-platform NAME,
// -display NAME, -session ID, -reverse, ...): known before any window system starts, a
// program can answer what is left of its command line without one.
struct WindowSystemOptions {
    // The arguments as the program sees them once Qt has read its own.
    static QStringList Without(const QStringList &arguments);
    // The X display named by -display (or --display), when one is.
    static std::optional<QString> DisplayName(const QStringList &arguments);
    // The arguments of main(), without the program's name.
    static QStringList FromMain(int argc, char *argv[]);
};

} // namespace kudora
