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
    enum class Action {
        RunWindow,
        Tell,
        Help,
        Version,
        Error,
        // Said to the running program; Show and TellNow start it when none runs.
        Show,
        TellNow,
        Pause,
        Resume,
        Timer,
        Status,
        Quit,
    };
    // The longest pause a command may ask for; "tomorrow" covers a night.
    static constexpr int kMaxPauseSeconds = 24 * 60 * 60;

    Action action = Action::RunWindow;
    std::optional<Gender> sex; // --sex override, none for the stored one
    QString type;              // --type override
    int pauseSeconds = 0;      // --pause: 0 resumes
    bool pauseUntilTomorrow = false;
    bool timerOn = false; // --timer on|off
    QString error;

    // Whether the action is something to tell the running program.
    bool speaksToRunningProgram() const;
    // Whether the program is started for the action when none runs.
    bool startsProgram() const {
        return action == Action::RunWindow || action == Action::Show || action == Action::TellNow;
    }

    static MainCommandLine Parse(const QStringList &arguments); // without the program name
    // A pause's length: "1h", "30m", "90s", "1h30m" or plain seconds. None when it is no
    // length or longer than kMaxPauseSeconds.
    static std::optional<int> ParsePauseLength(const QString &text);
    static QString HelpText();
};

} // namespace kudora
