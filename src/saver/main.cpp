// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kudora-saver: the screen saver. "/s" runs it, "/c" (or nothing) sets it up, "/p HANDLE" shows
// the preview inside another window, "/a HANDLE" (change the password) is accepted and does
// nothing: the desktop's locker keeps the password. As an XScreenSaver display module it takes
// "-root" or "-window-id ID" instead.
#include "KudoraVersion.h"
#include "base/SessionRuntimeFolder.h"
#include "base/TerminationSignal.h"
#include "base/Translations.h"
#include "base/WindowSystemOptions.h"
#include "base/WindowSystemStart.h"
#include "platform/CompositorRules.h"
#include "saver/logic/HostedSaverLine.h"
#include "saver/logic/SaverCommandLine.h"
#include "saver/logic/SaverConsole.h"
#include "saver/logic/SaverServices.h"
#include "saver/ui/PreviewForm.h"
#include "saver/ui/SaverProgram.h"
#include "saver/ui/SaverWindow.h"
#include "saver/ui/SetupDialog.h"
#include "widgets/Artwork.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <csignal>
#include <cstdio>
#include <optional>

using namespace kudora;

namespace {

// The program's own messages; "kudora-saver: " before one is its name, not translated.
struct KudoraSaver {
    Q_DECLARE_TR_FUNCTIONS(KudoraSaver)
};

// A running saver ends the program when it stops; a stop from outside (a locker taking over,
// logout) ends it without a question, the memory saved all the same.
void endWith(SaverProgram &program, TerminationSignal &termination) {
    QObject::connect(&program, &SaverProgram::finished, &program,
                     [] { QCoreApplication::exit(0); });
    termination.disconnect();
    QObject::connect(&termination, &TerminationSignal::received, &program,
                     [&program] { program.Terminate(); });
}

void sayNoWindow(quint64 window) {
    //: %1 is the window's number, such as 0x2a00007.
    const QString message = KudoraSaver::tr("there is no window %1 to draw in")
                                .arg(QStringLiteral("0x") + QString::number(window, 16));
    std::fprintf(stderr, "kudora-saver: %s\n", qPrintable(message));
}

int runHosted(QApplication &app, SaverServices &context, const HostedSaverLine &line,
              TerminationSignal &termination) {
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "kudora-saver: %s\n", qPrintable(line.error));
        return 2;
    }
    context.adjust = [line](SaverSettings &settings) {
        line.Apply(settings);
    };
    SaverProgram program(context, SaverCore::Speaking::AsTheSettingsSay);
    const quint64 window = line.window ? line.window : context.windows->DesktopRootWindow();
    endWith(program, termination);
    if (!program.RunIn(window)) {
        sayNoWindow(window);
        return 1;
    }
    return app.exec();
}

int answerConsole(int argc, char *argv[], const QStringList &given,
                  const QString &environmentWindow) {
    QCoreApplication app(argc, argv);
    LoadUserTranslation(QCoreApplication::applicationDirPath(),
                        QStringLiteral(KUDORA_INSTALLED_DATA_DIR));
    const SaverConsole console = SaverConsole::Read(given, environmentWindow);
    switch (console.answer) {
    case SaverConsole::Answer::Help:
        std::fputs(qPrintable(SaverCommandLine::HelpText()), stdout);
        return 0;
    case SaverConsole::Answer::Version:
        std::printf("kudora-saver %s\n", KUDORA_VERSION_STRING);
        return 0;
    default:
        std::fprintf(stderr, "kudora-saver: %s\n%s", qPrintable(console.error),
                     qPrintable(SaverCommandLine::HelpText()));
        return 2;
    }
}

} // namespace

int main(int argc, char *argv[]) {
    // A speech service that went away is an error on its socket, not the end of the saver.
    std::signal(SIGPIPE, SIG_IGN);
    // Help, the version, a mistake and a switch that opens nothing need no window system: over
    // ssh, or while the manual page is made, there is none.
    const QStringList given =
        WindowSystemOptions::Without(WindowSystemOptions::FromMain(argc, argv));
    const QString environmentWindow = qEnvironmentVariable("XSCREENSAVER_WINDOW");
    switch (SaverConsole::Read(given, environmentWindow).answer) {
    case SaverConsole::Answer::Window:
        break;
    case SaverConsole::Answer::Nothing:
        return 0;
    default:
        return answerConsole(argc, argv, given, environmentWindow);
    }
    TerminationSignal::CatchEarly();
    // xsecurelock resets its saver with SIGUSR1 and starts it again: the end of a run like any
    // other, with the compliments shown remembered.
    TerminationSignal::AlsoCatch(SIGUSR1);
    // Each frame redraws only the small area the compliment leaves and enters. Shared-memory
    // images make each such frame wait on the X server and cost both sides about twice the CPU
    // of plain image requests (measured with bench/saver_cpu.sh); a choice made in the
    // environment is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Screen saver daemons hand their savers a bare environment.
    SessionRuntimeFolder::AdoptWhenUnset();
    std::optional<WindowSystemStart> start(std::in_place, "kudora-saver",
                                           WindowSystemOptions::FromMain(argc, argv));
    QApplication app(argc, argv);
    start.reset();
    // On Wayland nothing of the saver needs an X server; left in the environment, a helper
    // (D-Bus's start of a session bus where none runs) would start Xwayland for the session.
    if (CompositorOwnsWindows())
        qunsetenv("DISPLAY");
    // At once: a stop that comes while a window is still being made must still be heard.
    TerminationSignal termination;
    // Until a mode says what a stop means, it simply ends the program.
    QObject::connect(&termination, &TerminationSignal::received, &app,
                     [] { QCoreApplication::exit(0); });
    QApplication::setApplicationName(QStringLiteral("Kudora Saver"));
    QApplication::setApplicationVersion(QStringLiteral(KUDORA_VERSION_STRING));
    // The setup dialog and the preview carry the program's icon, as its menu entry does.
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kudora.KudoraSaver"));

    SaverServices context;
    context.workingDir = QDir::currentPath();
    context.programDir = QCoreApplication::applicationDirPath();
    context.dataDir = QStringLiteral(KUDORA_INSTALLED_DATA_DIR);
    context.language = LoadUserTranslation(QCoreApplication::applicationDirPath(),
                                           QStringLiteral(KUDORA_INSTALLED_DATA_DIR));

    const QStringList arguments = app.arguments().mid(1);
    if (const auto hosted =
            HostedSaverLine::Parse(arguments, qEnvironmentVariable("XSCREENSAVER_WINDOW")))
        return runHosted(app, context, *hosted, termination);

    const SaverCommandLine line = SaverCommandLine::Parse(SaverCommandLine::Join(arguments));
    switch (line.mode) {
    case SaverCommandLine::Mode::Run: {
        if (SaverProgram::AnotherRuns(context))
            return 0;
        SaverProgram program(context, SaverCore::Speaking::AsTheSettingsSay);
        endWith(program, termination);
        program.Run();
        return app.exec();
    }
    case SaverCommandLine::Mode::Setup: {
        SaverProgram program(context, SaverCore::Speaking::Always);
        // Stopped during a preview, the program remembers what the preview showed.
        endWith(program, termination);
        program.ShowSetup();
        return app.exec();
    }
    case SaverCommandLine::Mode::Preview: {
        // Reads the settings, as every mode does; a preview never speaks.
        const SaverCore session(context, SaverCore::Speaking::Never);
        const quint64 host = quint64(quint32(line.handle));
        PreviewForm preview(context, session.settings().AppPath, host);
        if (!preview.Attach()) {
            // No number at all ends at once, as ever; a number that names no window is a
            // mistake worth saying.
            if (host == 0)
                return 0;
            sayNoWindow(host);
            return 1;
        }
        QObject::connect(&preview, &PreviewForm::ended, &app, [] { QCoreApplication::exit(0); });
        return app.exec();
    }
    case SaverCommandLine::Mode::ChangePassword:
    case SaverCommandLine::Mode::None:
        return 0;
    }
    return 0;
}
