// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/WindowMain.h"

#include "KudoraVersion.h"
#include "base/ForcedExitSave.h"
#include "base/TerminationSignal.h"
#include "base/Translations.h"
#include "base/WindowSystemOptions.h"
#include "base/WindowSystemStart.h"
#include "compliments/DatabaseLocator.h"
#include "kudorix/logic/BusCommand.h"
#include "kudorix/logic/CommandLine.h"
#include "kudorix/logic/ShowRequests.h"
#include "kudorix/logic/SingleInstance.h"
#include "kudorix/ui/KudorixServices.h"
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/ProgramWindows.h"
#include "kudorix/ui/RemoteCommands.h"
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <optional>

using namespace kudora;

namespace {
// How long a second start waits for a first that does not answer it to end.
constexpr int kEndingInstanceWaitMs = 3000;
// Short, so a second start goes on at once when the running program is busy or ending.
constexpr int kRunningInstanceAnswerMs = 2000;
} // namespace

extern "C" __attribute__((visibility("default"))) int kudorix_window_main(int argc, char *argv[],
                                                                          int signalDescriptor) {
    TerminationSignal::UseEarly(signalDescriptor);
    // Taken before Qt takes it for a window of this start: a second start hands it on.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    std::optional<WindowSystemStart> start(std::in_place, "kudorix",
                                           WindowSystemOptions::FromMain(argc, argv));
    QApplication app(argc, argv);
    start.reset();
    // The name panels show for the notification icon (its StatusNotifierItem's title and id,
    // the window an XEmbed tray holds); the program file stays kudorix, and so does the
    // window class that finds its desktop entry.
    QApplication::setApplicationName(QStringLiteral("Kudora"));
    QApplication::setApplicationVersion(QStringLiteral(KUDORA_VERSION_STRING));
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kudora.Kudorix"));
    // At once: a session that ends right after it began must still end the program its way.
    TerminationSignal termination;
    const QString dataDir = QStringLiteral(KUDORA_INSTALLED_DATA_DIR);
    const QString language = LoadUserTranslation(QCoreApplication::applicationDirPath(), dataDir);

    const MainCommandLine line = MainCommandLine::Parse(app.arguments().mid(1));
    if (!line.startsProgram()) {
        std::fprintf(stderr, "kudorix: %s\n", qPrintable(line.error));
        return 2;
    }

    // A second instance ends here, silently, before it touches the icon or the settings.
    SingleInstance instance(QStringLiteral("kudorix"));
    SingleInstance::Result held = instance.TryAcquire();
    if (held == SingleInstance::Result::HeldByAnother) {
        // The user asked for the program: the running one brings its window back (or tells a
        // compliment, for --tell-now), through its name on the session bus, else through the
        // socket beside the lock where there is no bus.
        MainCommandLine request = line;
        if (request.action == MainCommandLine::Action::RunWindow)
            request.action = MainCommandLine::Action::Show;
        const BusCommandOutcome asked =
            SendBusCommand(request, startupId, kRunningInstanceAnswerMs);
        if (!asked.startProgram && asked.exitCode == 0)
            return 0;
        if (ShowRequests::AskToShow(ShowRequests::SocketFor(instance.lockPath()), 500, startupId))
            return 0;
        // No answer: one that is ending lets go once it has saved, and this start takes its
        // place. One that is only busy brings its window back when it gets to the request.
        held = instance.TryAcquire(kEndingInstanceWaitMs);
    }
    switch (held) {
    case SingleInstance::Result::Acquired:
        break;
    case SingleInstance::Result::HeldByAnother:
        return 0;
    case SingleInstance::Result::Failed:
        // Better two running than none: the user asked for the program.
        std::fprintf(stderr, "kudorix: %s\n", qPrintable(instance.errorText()));
        break;
    }

    KudorixOptions options;
    options.programDir = QCoreApplication::applicationDirPath();
    options.programPath = QCoreApplication::applicationFilePath();
    // The compliments in the language the windows speak, where there is such a database.
    const QString ownDir = DatabaseLocator::OwnFolder();
    const DatabaseLocator::Choice database = DatabaseLocator::ChooseDatabase(
        DatabaseLocator::MainProgramCandidates(QDir::currentPath(), ownDir, options.programDir,
                                               dataDir),
        language, ownDir);
    options.databasePath = database.path;
    options.dataDir = dataDir;
    options.language = language;

    // The session's services, made once for everything the program shows.
    KudorixServices services(options);
    ShowRequests requests(ShowRequests::SocketFor(instance.lockPath()));
    ProgramWindows windows(options, services, &requests);
    if (instance.lockPath().isEmpty() || !requests.Listen())
        std::fprintf(stderr, "kudorix: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "WindowMain", "a second start cannot bring this window back")));
    // The commands of kudorix --show, --pause, --quit and the others, on the session bus.
    RemoteCommands remote(windows, services);
    remote.Publish();
    if (line.action != MainCommandLine::Action::RunWindow)
        remote.BringWindowForStart();
    QObject::connect(&windows, &ProgramWindows::ended, &app, [&requests, &instance] {
        // Saved and gone from the screen: what is left of the end (a speech service that does
        // not answer) keeps no start out. The socket goes before the lock, so the next
        // instance listens in its own.
        requests.Close();
        instance.Release();
        QCoreApplication::exit(0);
    });
    // Logout, a service manager's stop, Ctrl+C in a terminal: the same end as "E&xit".
    QObject::connect(&termination, &TerminationSignal::received, &windows,
                     &ProgramWindows::EndWithSession);
    // A session's save request (a checkpoint, or a logout another program may still cancel)
    // saves; the end comes with the session manager's quit or a signal.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &windows,
                     [&windows](QSessionManager &) { windows.SaveWithoutEnding(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &windows,
                     &ProgramWindows::EndWithSession);
    // Qt ends the process with exit() when the display server goes; what was picked is kept.
    ForcedExitSave lastSave([&windows] { windows.SaveWithoutEnding(); });
    // The user's own compliments cannot be used: said once, while the window shows the
    // bundled ones.
    if (!database.ownFault.isEmpty()) {
        std::fprintf(stderr, "kudorix: %s\n", qPrintable(database.ownFault));
        auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kudora"),
                                    database.ownFault, QMessageBox::Ok, &windows.form());
        box->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(0, box, [box] { box->open(); });
    }
    return app.exec();
}
