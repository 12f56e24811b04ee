// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace kudora {

// What the saver's command line asks for before any window system is needed: help, the
// version, a mistake to report, or nothing to open at all; else a window. Read from the
// arguments as the program sees them once Qt has taken its own.
struct SaverConsole {
    enum class Answer { Help, Version, Mistake, Nothing, Window };
    Answer answer = Answer::Window;
    QString error; // what was not understood, in the user's language

    static SaverConsole Read(const QStringList &arguments, const QString &environmentWindow);
};

} // namespace kudora
