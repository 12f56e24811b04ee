// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kudorix: the main program, or with --tell a compliment on the command line, or with --show,
// --pause and the others a command to the running program. The command-line faces need only
// Qt Core (and Qt D-Bus, which needs no more); the window lives in a module loaded when it is
// wanted, so a greeting in a shell's start-up file costs little more than a plain console
// program.
#include "KudoraVersion.h"
#include "base/TerminationSignal.h"
#include "base/Translations.h"
#include "base/WindowSystemOptions.h"
#include "kudorix/logic/BusCommand.h"
#include "kudorix/logic/CommandLine.h"
#include "kudorix/logic/TellCommand.h"
#include "kudorix/ui/WindowMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

using namespace kudora;

namespace {

// The command-line faces need no display, so they must be known before any window system:
// all but the window itself (help, the version, --tell, a mistake, a command to the running
// program) is answered without one. What Qt takes for its own (-platform NAME, -session ID) is
// left to the window.
MainCommandLine consoleLine(int argc, char *argv[]) {
    return MainCommandLine::Parse(
        WindowSystemOptions::Without(WindowSystemOptions::FromMain(argc, argv)));
}

// What runBusCommand returns when the window is to start in its place.
constexpr int kStartWindow = -1;

int runBusCommand(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    LoadUserTranslation(QCoreApplication::applicationDirPath(),
                        QStringLiteral(KUDORA_INSTALLED_DATA_DIR));
    const MainCommandLine line =
        MainCommandLine::Parse(WindowSystemOptions::Without(app.arguments().mid(1)));
    const BusCommandOutcome outcome = SendBusCommand(line, qgetenv("DESKTOP_STARTUP_ID"));
    if (outcome.startProgram)
        return kStartWindow;
    std::fputs(qPrintable(outcome.out), stdout);
    if (!outcome.err.isEmpty())
        std::fprintf(stderr, "kudorix: %s\n", qPrintable(outcome.err));
    return outcome.exitCode;
}

int runConsole(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QString dataDir = QStringLiteral(KUDORA_INSTALLED_DATA_DIR);
    const QString language = LoadUserTranslation(QCoreApplication::applicationDirPath(), dataDir);
    const MainCommandLine line =
        MainCommandLine::Parse(WindowSystemOptions::Without(app.arguments().mid(1)));
    switch (line.action) {
    case MainCommandLine::Action::Help:
        std::fputs(qPrintable(MainCommandLine::HelpText()), stdout);
        return 0;
    case MainCommandLine::Action::Version:
        std::printf("Kudora %s\n", KUDORA_VERSION_STRING);
        return 0;
    case MainCommandLine::Action::Tell:
        return RunTellCommand(line, QDir::currentPath(), QCoreApplication::applicationDirPath(),
                              dataDir, language);
    default:
        std::fprintf(stderr, "kudorix: %s\n%s", qPrintable(line.error),
                     qPrintable(MainCommandLine::HelpText()));
        return 2;
    }
}

// Beside the program in a build folder, else where the package installs it.
QByteArray windowModulePath() {
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        const QString beside =
            QFileInfo(QString::fromLocal8Bit(self, length)).dir().filePath(KUDORIX_WINDOW_MODULE);
        if (QFileInfo::exists(beside))
            return QFile::encodeName(beside);
    }
    return QByteArrayLiteral(KUDORA_INSTALLED_MODULE_DIR "/" KUDORIX_WINDOW_MODULE);
}

int runWindow(int argc, char *argv[]) {
    const QByteArray path = windowModulePath();
    void *module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "kudorix: the window module cannot be loaded: %s\n", ::dlerror());
        return 2;
    }
    using Entry = int (*)(int, char **, int);
    auto entry = reinterpret_cast<Entry>(::dlsym(module, KUDORIX_WINDOW_ENTRY));
    if (!entry) {
        std::fprintf(stderr, "kudorix: %s is not Kudora's window module\n", path.constData());
        return 2;
    }
    // The module stays loaded until the process ends: Qt's own clean-up runs from it.
    return entry(argc, argv, TerminationSignal::EarlyDescriptor());
}

} // namespace

int main(int argc, char *argv[]) {
    // A service that went away (the speech service, the session bus) is an error on its
    // socket, not the end of the program: its last words at exit would otherwise kill it.
    std::signal(SIGPIPE, SIG_IGN);
    const MainCommandLine line = consoleLine(argc, argv);
    if (line.speaksToRunningProgram()) {
        // --show and --tell-now start the program when none runs.
        const int code = runBusCommand(argc, argv);
        if (code != kStartWindow)
            return code;
    } else if (line.action != MainCommandLine::Action::RunWindow) {
        return runConsole(argc, argv);
    }
    // A session that ends while the window is still being made must end it the program's way.
    TerminationSignal::CatchEarly();
    return runWindow(argc, argv);
}
