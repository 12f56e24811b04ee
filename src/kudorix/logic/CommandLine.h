// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Gender.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kudora {

// What the main program was asked to do from its command line.
struct MainCommandLine {
    enum class Action { RunWindow, Tell, Help, Version, Error };
    Action action = Action::RunWindow;
    std::optional<Gender> sex; // --sex override, none for the stored one
    QString type;              // --type override
    QString error;

    static MainCommandLine Parse(const QStringList &arguments); // without the program name
    static QString HelpText();
};

} // namespace kudora
