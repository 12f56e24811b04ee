// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/CommandLine.h"

#include <QCoreApplication>

namespace kudora {

MainCommandLine MainCommandLine::Parse(const QStringList &arguments) {
    MainCommandLine line;
    auto fail = [&](const QString &message) {
        line.action = Action::Error;
        line.error = message;
        return line;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--tell")) {
            line.action = Action::Tell;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.action = Action::Help;
            return line;
        } else if (arg == QLatin1String("--version") || arg == QLatin1String("-V")) {
            line.action = Action::Version;
            return line;
        } else if (arg == QLatin1String("--sex") || arg == QLatin1String("--type")) {
            if (i + 1 >= arguments.size())
                return fail(
                    QCoreApplication::translate("MainCommandLine", "%1 needs a value").arg(arg));
            const QString value = arguments[++i];
            if (arg == QLatin1String("--sex")) {
                line.sex = GenderFromCode(value.toUpper());
                if (!line.sex)
                    return fail(
                        QCoreApplication::translate("MainCommandLine", "--sex takes M, F or B"));
            } else {
                line.type = value;
            }
        } else {
            return fail(
                QCoreApplication::translate("MainCommandLine", "unknown option \"%1\"").arg(arg));
        }
    }
    if (line.action != Action::Tell && (line.sex || !line.type.isEmpty()))
        return fail(
            QCoreApplication::translate("MainCommandLine", "--sex and --type go with --tell"));
    return line;
}

QString MainCommandLine::HelpText() {
    return QCoreApplication::translate(
        "MainCommandLine",
        "Usage: kudorix [--tell [--sex M|F|B] [--type NAME]] [--help] [--version]\n"
        "\n"
        "Without options, Kudora opens its window and its icon in the notification area.\n"
        "\n"
        "  --tell         print one compliment and exit, chosen under the stored\n"
        "                 restriction and never one of the ten shown last\n"
        "  --sex M|F|B    with --tell: compliments for a man, a woman, or either\n"
        "  --type NAME    with --tell: only compliments of this type\n"
        "  -h, --help     show this text\n"
        "  -V, --version  show the version\n");
}

} // namespace kudora
