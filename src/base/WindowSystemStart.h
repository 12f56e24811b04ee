// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace kudora {

// Qt ends a program with abort() (status 134, a core dump) when its window system cannot
// start, most often because no display answers: over ssh, from a cron job, with a wrong
// -display. While an object of this class lives, that end is one line on stderr naming the
// display and exit status 1 instead. What Qt says meanwhile is held, and passed on as it was
// once the window system is up. Made just before the QApplication, ended just after it.
class WindowSystemStart {
public:
    // `program` starts the line ("kudorix"); `arguments` are main()'s, for a -display.
    WindowSystemStart(const char *program, const QStringList &arguments);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart &) = delete;
    WindowSystemStart &operator=(const WindowSystemStart &) = delete;

    // The line said when the window system failed after these messages of Qt's, or empty when
    // none of them tells of a display (then Qt's own words are passed on). `x11Display` is the
    // -display given or $DISPLAY, `waylandDisplay` $WAYLAND_DISPLAY.
    static QString NoDisplayText(const QStringList &messages, const QString &x11Display,
                                 const QString &waylandDisplay);
};

} // namespace kudora
