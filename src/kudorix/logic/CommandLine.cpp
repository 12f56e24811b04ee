// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/CommandLine.h"

#include <QCoreApplication>

namespace kudora {

namespace {

// Turns the program's arguments into one MainCommandLine and supplies the usage text. Parse walks
// the arguments once from left to right, looks commands up in kCommands through commandOf, and
// takes the next argument as the value where an option needs one; a --pause value goes on to
// ParsePauseLength. A mistake comes back in the result as Action::Error with a translated message,
// so a caller has to look at the action before it relies on the other fields.
struct Command {
    const char *option;
    MainCommandLine::Action action;
    bool takesValue;
};

// Commands that exclude one another: Parse takes one of them per command line. A new entry with
// takesValue set also needs its own branch in Parse, where a value that is not for Timer is read
// as a pause.
constexpr Command kCommands[] = {
    {"--tell", MainCommandLine::Action::Tell, false},
    {"--show", MainCommandLine::Action::Show, false},
    {"--tell-now", MainCommandLine::Action::TellNow, false},
    {"--pause", MainCommandLine::Action::Pause, true},
    {"--resume", MainCommandLine::Action::Resume, false},
    {"--timer", MainCommandLine::Action::Timer, true},
    {"--status", MainCommandLine::Action::Status, false},
    {"--quit", MainCommandLine::Action::Quit, false},
};

// The match is exact, letter case included, so "--Quit" or "--pause=1h" gives null and Parse
// reports an unknown option.
const Command *commandOf(const QString &arg) {
    for (const Command &command : kCommands)
        if (arg == QLatin1String(command.option))
            return &command;
    return nullptr;
}

} // namespace

// A new action meant for the running program has to be listed here, or the default counts it as
// one this process handles itself.
bool MainCommandLine::speaksToRunningProgram() const {
    switch (action) {
    case Action::Show:
    case Action::TellNow:
    case Action::Pause:
    case Action::Resume:
    case Action::Timer:
    case Action::Status:
    case Action::Quit:
        return true;
    default:
        return false;
    }
}

// Traced for "1h30m": 1 and h make total 3600, then 30 and m add 1800, which gives 5400. The units
// may come in any order, so "30m1h" gives 5400 as well. "0" is a valid length.
std::optional<int> MainCommandLine::ParsePauseLength(const QString &text) {
    if (text.isEmpty())
        return std::nullopt;
    qint64 total = 0;
    // -1 means no digit since the last unit, which keeps a missing number apart from a written 0.
    qint64 number = -1;
    QString unitsSeen;
    for (const QChar c : text) {
        // isDigit also accepts the digits of other scripts, for which subtracting '0' would give a
        // wrong value.
        if (c.isDigit() && c.unicode() < 128) {
            number = (number < 0 ? 0 : number) * 10 + (c.unicode() - '0');
            // Checked at each digit, so a long run of digits ends here before it can overflow, and
            // the product with 3600 below stays small.
            if (number > kMaxPauseSeconds)
                return std::nullopt;
            continue;
        }
        const QChar unit = c.toLower();
        // Factor 0 marks a character that is no unit. A space is one too, so "1h 30m" is refused.
        const int factor = unit == u'h' ? 3600 : unit == u'm' ? 60 : unit == u's' ? 1 : 0;
        // Each unit once, after its number: "1h30m", not "30m1h30m" nor "h".
        if (factor == 0 || number < 0 || unitsSeen.contains(unit))
            return std::nullopt;
        unitsSeen += unit;
        total += number * factor;
        // The next unit needs digits of its own: "1hm" fails at the m.
        number = -1;
        if (total > kMaxPauseSeconds)
            return std::nullopt;
    }
    if (number >= 0) {
        // A bare number is seconds, but only on its own: "1h30" says no unit for the 30.
        if (!unitsSeen.isEmpty())
            return std::nullopt;
        total = number;
    }
    return total <= kMaxPauseSeconds ? std::optional<int>(int(total)) : std::nullopt;
}

// The first --help or --version ends the parse, even after a command, but a mistake further left
// wins: "--bogus --help" is an error.
MainCommandLine MainCommandLine::Parse(const QStringList &arguments) {
    MainCommandLine line;
    QString commandGiven;
    // Changes the shared result and returns a copy; fields filled before the mistake keep their
    // values.
    auto fail = [&](const QString &message) {
        line.action = Action::Error;
        line.error = message;
        return line;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.action = Action::Help;
            return line;
        } else if (arg == QLatin1String("--version") || arg == QLatin1String("-V")) {
            line.action = Action::Version;
            return line;
        } else if (const Command *command = commandOf(arg)) {
            // The same command given twice is refused as well.
            if (!commandGiven.isEmpty())
                return fail(
                    QCoreApplication::translate("MainCommandLine", "%1 and %2 cannot go together")
                        .arg(commandGiven, arg));
            commandGiven = arg;
            line.action = command->action;
            if (!command->takesValue)
                continue;
            if (i + 1 >= arguments.size())
                return fail(
                    QCoreApplication::translate("MainCommandLine", "%1 needs a value").arg(arg));
            // Moves past the value so that the loop does not read it as an option. Whatever comes
            // next is taken: in "--pause --quit" the second word is a bad length, not a command.
            const QString value = arguments[++i];
            if (command->action == Action::Timer) {
                if (value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0)
                    line.timerOn = true;
                else if (value.compare(QLatin1String("off"), Qt::CaseInsensitive) != 0)
                    return fail(
                        QCoreApplication::translate("MainCommandLine", "--timer takes on or off"));
            } else if (value.compare(QLatin1String("tomorrow"), Qt::CaseInsensitive) == 0) {
                // pauseSeconds stays 0 here, which otherwise means resume, so this flag has to be
                // looked at first.
                line.pauseUntilTomorrow = true;
            } else {
                const std::optional<int> seconds = ParsePauseLength(value);
                if (!seconds)
                    return fail(QCoreApplication::translate(
                        "MainCommandLine",
                        "--pause takes a length of at most 24 hours (such as 1h, 30m, "
                        "90s or 1h30m) or tomorrow"));
                line.pauseSeconds = *seconds;
            }
        } else if (arg == QLatin1String("--sex") || arg == QLatin1String("--type")) {
            if (i + 1 >= arguments.size())
                return fail(
                    QCoreApplication::translate("MainCommandLine", "%1 needs a value").arg(arg));
            const QString value = arguments[++i];
            if (arg == QLatin1String("--sex")) {
                // Upper-cased first, so a small "f" works too. When --sex is repeated, the last
                // one counts.
                line.sex = GenderFromCode(value.toUpper());
                if (!line.sex)
                    return fail(
                        QCoreApplication::translate("MainCommandLine", "--sex takes M, F or B"));
            } else {
                // Kept as typed; whether such a type exists is not looked up here.
                line.type = value;
            }
        } else {
            return fail(
                QCoreApplication::translate("MainCommandLine", "unknown option \"%1\"").arg(arg));
        }
    }
    // Checked after the loop, so "--sex F --tell" is as good as the other order. Without a command
    // the action is still RunWindow, and the two options are refused there too.
    if (line.action != Action::Tell && (line.sex || !line.type.isEmpty()))
        return fail(
            QCoreApplication::translate("MainCommandLine", "--sex and --type go with --tell"));
    return line;
}

// The options and the 24 hours are written out by hand, so a change to kCommands or
// kMaxPauseSeconds has to be repeated here and in the --pause message above.
QString MainCommandLine::HelpText() {
    return QCoreApplication::translate(
        "MainCommandLine",
        "Usage: kudorix [--tell [--sex M|F|B] [--type NAME]] [--help] [--version]\n"
        "       kudorix --show | --tell-now | --pause LENGTH | --resume\n"
        "       kudorix --timer on|off | --status | --quit\n"
        "\n"
        "Without options, Kudora opens its window and its icon in the notification area.\n"
        "\n"
        "  --tell         print one compliment and exit, chosen under the stored\n"
        "                 restriction and never one of the ten shown last\n"
        "  --sex M|F|B    with --tell: compliments for a man, a woman, or either\n"
        "  --type NAME    with --tell: only compliments of this type\n"
        "  -h, --help     show this text\n"
        "  -V, --version  show the version\n"
        "\n"
        "To the running Kudora:\n"
        "  --show         bring the window back (starts Kudora if it is not running)\n"
        "  --tell-now     show and speak a new compliment (starts Kudora if needed)\n"
        "  --pause LENGTH hold the timed compliments back: 1h, 30m, 90s, 1h30m, plain\n"
        "                 seconds (at most 24 hours), or tomorrow (until 06:00)\n"
        "  --resume       end a pause\n"
        "  --timer on|off turn the timed compliments on or off\n"
        "  --status       print the timer, the pause and the compliment shown\n"
        "  --quit         save and end, as Exit does\n"
        "The last five end with status 1 when Kudora is not running.\n");
}

} // namespace kudora
