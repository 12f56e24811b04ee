// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace kudora {

// The screen-saver command line: the first two characters of the arguments, upper-cased,
// choose the mode; a window handle may follow "/P" and "/A". "/A" (change the password) is
// read so that it is no unknown switch; there is no saver password to change.
struct SaverCommandLine {
    enum class Mode { Setup, Run, Preview, ChangePassword, None };
    Mode mode = Mode::None;
    qint32 handle = 0;

    // `arguments`: everything after the program name, as one text.
    static SaverCommandLine Parse(const QString &arguments);
    // The arguments as the system passed them, joined the way a command line reads.
    static QString Join(const QStringList &arguments);
    // The number after the switch, decimal or "0x" hex as a window id is written: blanks
    // skipped, read up to the first character that cannot continue it; 0 without one.
    static qint32 ReadHandle(const QString &rest);

    // What "--help" prints, in the user's language.
    static QString HelpText();
};

} // namespace kudora
