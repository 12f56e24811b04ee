// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windowed program, kept in a module of its own (libkudorix-window.so) so that the
// command-line faces of kudorix start without loading the window system's libraries.
// `signalDescriptor`: where the launcher's early catch of SIGTERM, SIGINT and SIGHUP reports
// them (-1: none).
extern "C" int kudorix_window_main(int argc, char *argv[], int signalDescriptor);

// The exported name, for the launcher.
#define KUDORIX_WINDOW_ENTRY "kudorix_window_main"
