// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <memory>

namespace kudora {

// Whether now is a bad moment for a window to pop up: another program's window fills the
// screen in front (a film, a game, a presentation, a shared screen), or a screen saver or
// locker is running.
class QuietTimeProbe {
public:
    virtual ~QuietTimeProbe() = default;
    // `screen`: where the window would appear, in the desktop's pixels.
    virtual bool ShouldWait(const QRect &screen) = 0;

    // What this session can tell: X11's active window and screen saver state, and the
    // session bus's screen saver where one exists.
    static std::unique_ptr<QuietTimeProbe> ForSession();
};

} // namespace kudora
