// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/logic/HostedSaverLine.h"

#include <QCoreApplication>

namespace kudora {

namespace {

// The errors, for a person reading what the module printed; option names stay as typed.
struct Messages {
    Q_DECLARE_TR_FUNCTIONS(HostedSaverLine)
};

std::optional<quint64> windowId(const QString &text) {
    bool ok = false;
    const QString t = text.trimmed();
    const quint64 id = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                           ? t.mid(2).toULongLong(&ok, 16)
                           : t.toULongLong(&ok, 10);
    if (!ok || id == 0)
        return std::nullopt;
    return id;
}

const QStringList kValued = {"-window-id", "-type", "-speed", "-minutes", "-sex"};
const QStringList kFlags = {"-root", "-random-colors", "-no-random-colors", "-voice", "-no-voice"};

// XScreenSaver 6 writes its modules' options with two dashes ("--root", "--window-id"), older
// versions and people with one: both name the same option.
QString oneDashSpelling(const QString &arg) {
    if (arg.startsWith(QLatin1String("--"))) {
        const QString shorter = arg.mid(1);
        if (kValued.contains(shorter) || kFlags.contains(shorter))
            return shorter;
    }
    return arg;
}

} // namespace

std::optional<HostedSaverLine> HostedSaverLine::Parse(const QStringList &arguments,
                                                      const QString &environmentWindow) {
    if (arguments.isEmpty())
        return std::nullopt;
    if (const QString first = oneDashSpelling(arguments.first());
        !(kValued.contains(first) || kFlags.contains(first)))
        return std::nullopt;
    HostedSaverLine line;
    auto fail = [&](const QString &message) {
        line.error = message;
        return line;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        // Messages name an option as it was typed.
        const QString &typed = arguments[i];
        const QString arg = oneDashSpelling(typed);
        if (kValued.contains(arg)) {
            if (i + 1 >= arguments.size())
                //: %1 is an option, such as -speed.
                return fail(Messages::tr("%1 needs a value").arg(typed));
            const QString value = arguments[++i];
            if (arg == QLatin1String("-window-id")) {
                const auto id = windowId(value);
                if (!id)
                    //: %1 is what was given after -window-id.
                    return fail(Messages::tr("\"%1\" is not a window id").arg(value));
                line.window = *id;
            } else if (arg == QLatin1String("-type")) {
                line.saverType = SaverStyleFromText(value);
                if (!line.saverType)
                    //: -type is typed as it is. %1 is the list of its values, such as
                    //: "Bounce, Appear or Scroll".
                    return fail(Messages::tr("-type takes %1").arg(TypeChoices()));
            } else if (arg == QLatin1String("-speed")) {
                line.speed = SaverSpeedFromText(value);
            } else if (arg == QLatin1String("-minutes")) {
                line.minutes = SaverMinutesFromText(value);
            } else {
                line.sex = GenderFromCode(value);
                if (!line.sex)
                    //: -sex and its values are typed as they are.
                    return fail(Messages::tr("-sex takes M, F or B"));
            }
        } else if (arg == QLatin1String("-root")) {
            line.root = true;
        } else if (arg == QLatin1String("-random-colors") ||
                   arg == QLatin1String("-no-random-colors")) {
            line.randomColors = arg == QLatin1String("-random-colors");
        } else if (arg == QLatin1String("-voice") || arg == QLatin1String("-no-voice")) {
            line.useVoice = arg == QLatin1String("-voice");
        } else {
            return fail(Messages::tr("unknown option \"%1\"").arg(typed));
        }
    }
    // XScreenSaver names the window it wants drawn in; that beats "-root".
    if (line.window == 0 && !environmentWindow.isEmpty()) {
        if (const auto id = windowId(environmentWindow))
            line.window = *id;
    }
    if (line.window == 0 && !line.root)
        //: The options are typed as they are.
        return fail(Messages::tr("-root or -window-id is needed"));
    return line;
}

QString HostedSaverLine::TypeChoices() {
    QStringList names;
    for (const SaverStyleDescription &style : SaverStyles())
        names << style.nameText();
    const QString last = names.takeLast();
    if (names.isEmpty())
        return last;
    //: The end of a list of choices that are typed as they are: %1 is the choices but the last,
    //: such as "Bounce, Appear", and %2 the last one, such as "Scroll".
    return Messages::tr("%1 or %2").arg(names.join(QLatin1String(", ")), last);
}

void HostedSaverLine::Apply(SaverSettings &settings) const {
    if (saverType)
        settings.SaverType = *saverType;
    if (speed)
        settings.Speed = *speed;
    if (minutes)
        settings.Minutes = *minutes;
    if (sex)
        settings.Sex = *sex;
    if (randomColors)
        settings.RandomColors = *randomColors;
    if (useVoice)
        settings.UseVoice = *useVoice;
}

} // namespace kudora
