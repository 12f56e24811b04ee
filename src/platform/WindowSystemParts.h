// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <chrono>
#include <memory>
#include <optional>

class QWindow;

namespace kudora {

class QuietTimeProbe;
class TrayHost;

// What only the window system can tell about the session, for the window system this build was
// made for (chosen when it is configured). Each is null where the program does not run on it.

// Full-screen windows in front and the window system's own screen saver state.
std::unique_ptr<QuietTimeProbe> WindowSystemQuietTimeProbe();
// A notification area of the window system's own kind.
std::unique_ptr<TrayHost> WindowSystemTrayHost();
// Before a window hidden while minimised is shown again: the window manager is to map it as a
// normal window. (X11 keeps the minimised start state that Qt gave the window when it was
// minimised, and some window managers map it minimised again.)
void ShowNextAsNormal(QWindow *window);
// The user asked for the shown `window` (a click on the icon, a second start): it comes
// forward with the keyboard as a task bar brings a window, which focus-stealing prevention
// lets through; `startupId` is the launch that asked, if any. False where the window system
// has no such request: the program's own raise and activation are all there is.
bool BringForwardForUser(QWindow *window, const QByteArray &startupId);
// Puts the shown `window` above the others and leaves the keyboard where it is. False where
// the window system cannot.
bool RaiseWithoutFocus(QWindow *window);
// How long ago the user last typed or moved the mouse, where the window system tells.
std::optional<std::chrono::milliseconds> TimeSinceUserInput();

} // namespace kudora
