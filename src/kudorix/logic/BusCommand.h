// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kudorix/logic/CommandLine.h"

#include <QByteArray>
#include <QString>

namespace kudora {

// The command line's side of the bus: says one command to the running program.
struct BusCommandOutcome {
    // None runs (or no session bus can reach one) and the command starts the program.
    bool startProgram = false;
    int exitCode = 0;
    QString out; // what the command prints (--status)
    QString err; // why it failed, one line
};

// `startupId`: the launch's startup notification id for --show, if any. `callTimeoutMs`: how
// long the program may take to answer. `quitWaitMs`: how long --quit waits for the program to
// have saved and let its name go.
BusCommandOutcome SendBusCommand(const MainCommandLine &line, const QByteArray &startupId,
                                 int callTimeoutMs = 15000, int quitWaitMs = 10000);

} // namespace kudora
