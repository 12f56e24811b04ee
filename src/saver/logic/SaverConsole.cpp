// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/logic/SaverConsole.h"

#include "saver/logic/HostedSaverLine.h"
#include "saver/logic/SaverCommandLine.h"

#include <QCoreApplication>

namespace kudora {

namespace {

struct Messages {
    Q_DECLARE_TR_FUNCTIONS(SaverConsole)
};

SaverConsole reply(SaverConsole::Answer kind, const QString &error = QString()) {
    return {kind, error};
}

} // namespace

SaverConsole SaverConsole::Read(const QStringList &arguments, const QString &environmentWindow) {
    const QString first = arguments.value(0);
    if (first == QLatin1String("-h") || first == QLatin1String("--help"))
        return reply(Answer::Help);
    if (first == QLatin1String("-V") || first == QLatin1String("--version"))
        return reply(Answer::Version);
    if (const auto hosted = HostedSaverLine::Parse(arguments, environmentWindow)) {
        return hosted->error.isEmpty() ? reply(Answer::Window)
                                       : reply(Answer::Mistake, hosted->error);
    }
    // The screen-saver switches start with a slash; a dash starts an option, and one the saver
    // does not know is said, with a failing status: a host that sees a saver end quietly with 0
    // starts it again at once, for ever.
    if (first.startsWith(u'-'))
        //: %1 is what was typed, such as --hepl.
        return reply(Answer::Mistake, Messages::tr("unknown option \"%1\"").arg(first));
    // A switch the saver does not know opens nothing and says nothing, as screen savers do; nor
    // does "/a", for the desktop's locker, not the saver, keeps the password here.
    switch (SaverCommandLine::Parse(SaverCommandLine::Join(arguments)).mode) {
    case SaverCommandLine::Mode::None:
    case SaverCommandLine::Mode::ChangePassword:
        return reply(Answer::Nothing);
    default:
        return reply(Answer::Window);
    }
}

} // namespace kudora
