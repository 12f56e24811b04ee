// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/WindowSystemOptions.h"

#include <QFile>
#include <algorithm>

namespace kudora {

namespace {

// Those of Qt's widgets, its GUI and its X11 platform that take a value, and those that stand
// alone. Qt reads each with one dash or two.
const QStringList kWithValue = {"-platform",
                                "-platformpluginpath",
                                "-platformtheme",
                                "-plugin",
                                "-qwindowgeometry",
                                "-geometry",
                                "-qwindowtitle",
                                "-title",
                                "-qwindowicon",
                                "-icon",
                                "-session",
                                "-style",
                                "-stylesheet",
                                "-display",
                                "-name",
                                "-visual"};
const QStringList kAlone = {"-reverse", "-testability", "-widgetcount", "-qdebug",
                            "-qdevel",  "-nograb",      "-dograb"};
// These carry their value in the same argument, as in "-style=fusion", so they are matched by
// prefix and the argument after them is kept.
const QStringList kJoined = {"-style=", "-stylesheet="};

} // namespace

// Matches on a copy cut down to one leading dash, so {"--display", ":1", "--tell"} leaves
// {"--tell"}: the first is found as "-display" and takes ":1" with it.
QStringList WindowSystemOptions::Without(const QStringList &arguments) {
    QStringList left;
    for (int i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        if (option.startsWith(QLatin1String("--")))
            option.remove(0, 1);
        // The next argument is dropped whatever it looks like: "-title -reverse" loses both, the
        // second as a title. An option that comes last just ends the loop.
        if (kWithValue.contains(option)) {
            ++i; // its value, when there is one
            continue;
        }
        if (kAlone.contains(option))
            continue;
        if (std::any_of(kJoined.begin(), kJoined.end(),
                        [&](const QString &prefix) { return option.startsWith(prefix); }))
            continue;
        // The argument goes in as it was given, not the shortened copy, so the program still sees
        // both dashes.
        left << arguments[i];
    }
    return left;
}

// Steps over the value of every option in kWithValue, not just of -display, so that in "-title
// -display" the second word is read as a title and not as an option.
std::optional<QString> WindowSystemOptions::DisplayName(const QStringList &arguments) {
    std::optional<QString> name;
    for (int i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        if (option.startsWith(QLatin1String("--")))
            option.remove(0, 1);
        // The increment runs only for an option that takes a value, and moves i onto that value.
        // With nothing after the option, i equals the size and the loop goes on to its end before
        // arguments[i] could be read out of range.
        if (!kWithValue.contains(option) || ++i == arguments.size())
            continue;
        if (option == QLatin1String("-display"))
            name = arguments[i]; // Qt takes the last one given
    }
    return name;
}

QStringList WindowSystemOptions::FromMain(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

} // namespace kudora
