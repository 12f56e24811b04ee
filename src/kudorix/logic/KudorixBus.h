// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the running main program answers on the session bus, for the program and the command
// line alike.
namespace kudora::KudorixBus {
inline constexpr char kService[] = "org.kudora.Kudorix";
inline constexpr char kPath[] = "/org/kudora/Kudorix";
inline constexpr char kInterface[] = "org.kudora.Kudorix";
// The errors the program answers with, beside D-Bus's own InvalidArgs.
inline constexpr char kTimerOffError[] = "org.kudora.Kudorix.Error.TimerOff";
inline constexpr char kEndingError[] = "org.kudora.Kudorix.Error.Ending";
} // namespace kudora::KudorixBus
