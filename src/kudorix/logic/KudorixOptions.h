// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace kudora {

class ComplimentNotifier;
class FontChooser;
class QuietTimeProbe;
class RandomSource;
class SessionAutostart;
class ShellOpener;
class TrayHost;

// What the main program is built from; tests give their own services, and the session's are
// made for the ones left null (see KudorixServices).
struct KudorixOptions {
    QString databasePath;
    QString programDir;                     // stored as "AppPath" at exit
    QString programPath;                    // what the session autostart entry starts
    SessionAutostart *autostart = nullptr;  // null: the user's XDG autostart folder
    FontChooser *fonts = nullptr;           // null: Qt's font and colour dialogs
    ShellOpener *opener = nullptr;          // null: the desktop's opener
    QString dataDir;                        // the installed data folder (help, home page)
    QString language;                       // the windows' language; empty: English
    QString systemDir;                      // where the saver is; empty: programDir
    QString speechEngine;                   // empty: the system's; "none": silent
    TrayHost *trayHost = nullptr;           // null: the notification areas of the session
                                            // (the icon's; see ProgramWindows)
    QuietTimeProbe *quietTimes = nullptr;   // null: what the session can tell
    ComplimentNotifier *notifier = nullptr; // null: the session's notification service
    std::function<QDateTime()> clock;       // null: the local time of day
    RandomSource *random = nullptr;         // null: a generator seeded from the clock
};

} // namespace kudora
