// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/WindowSystemStart.h"

#include "base/WindowSystemOptions.h"

#include <QMutex>
#include <QVector>
#include <cstdio>
#include <cstdlib>

namespace kudora {

namespace {

// Swaps Qt's message handler for its own between constructor and destructor and holds what is
// logged meanwhile. A fatal message ends the process with status 1, after either one line about
// the display or the held messages replayed through the previous handler. Without one, the
// destructor puts the previous handler back and replays the messages in order. All of this state
// is global and guarded by g_mutex, so a second object must not be made while one lives.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// One start at a time, on the main thread; Qt may still log from another while it starts.
QMutex g_mutex;
QtMessageHandler g_previous = nullptr;
QByteArray g_program;
QString g_x11Display;
QVector<HeldMessage> g_held;

// The context only points into the message's byte arrays, so the message has to outlive the call.
void passOn(const HeldMessage &message) {
    const QMessageLogContext context(message.file.constData(), message.line,
                                     message.function.constData(), message.category.constData());
    g_previous(message.type, context, message.text);
}

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    const QMutexLocker locker(&g_mutex);
    if (type != QtFatalMsg) {
        // File, function and category are copied into byte arrays, because the context's pointers
        // need not stay valid after the handler returns.
        g_held.append({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    QStringList said;
    for (const HeldMessage &message : g_held)
        said << message.text;
    const QString line = WindowSystemStart::NoDisplayText(said, g_x11Display,
                                                          qEnvironmentVariable("WAYLAND_DISPLAY"));
    if (line.isEmpty()) {
        // Something else failed (a platform that does not exist): Qt's words tell what.
        for (const HeldMessage &message : g_held)
            passOn(message);
        // The final message goes on as critical, not fatal, so that ending the program is left to
        // the _Exit below.
        passOn(
            {QtCriticalMsg, context.file, context.function, context.category, context.line, text});
    } else {
        std::fprintf(stderr, "%s: %s\n", g_program.constData(), qPrintable(line));
    }
    // _Exit need not flush stdio buffers, and runs no destructors or atexit functions. Returning
    // instead would let Qt abort.
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

WindowSystemStart::WindowSystemStart(const char *program, const QStringList &arguments) {
    const QMutexLocker locker(&g_mutex);
    g_program = program;
    const std::optional<QString> given = WindowSystemOptions::DisplayName(arguments);
    g_x11Display = given ? *given : qEnvironmentVariable("DISPLAY");
    g_held.clear();
    // Installed with the mutex held: a message from another thread waits in holdOrEnd until
    // g_previous is set.
    g_previous = qInstallMessageHandler(holdOrEnd);
}

WindowSystemStart::~WindowSystemStart() {
    const QMutexLocker locker(&g_mutex);
    // The old handler goes back first, so that anything logged during the replay does not enter
    // holdOrEnd, which would wait for the mutex held here.
    qInstallMessageHandler(g_previous);
    for (const HeldMessage &message : std::as_const(g_held))
        passOn(message);
    g_held.clear();
}

// Both kinds can fail in one start. With ":5" and an empty Wayland name the line ends: the X
// display ":5" cannot be reached; the Wayland display "wayland-0" cannot be reached.
QString WindowSystemStart::NoDisplayText(const QStringList &messages, const QString &x11Display,
                                         const QString &waylandDisplay) {
    bool x11 = false, wayland = false;
    for (const QString &message : messages) {
        x11 = x11 || message.contains(QLatin1String("could not connect to display"));
        wayland = wayland || message.contains(QLatin1String("wl_display"));
    }
    QStringList displays;
    if (x11) {
        displays
            << (x11Display.isEmpty()
                    ? QStringLiteral("DISPLAY is not set")
                    : QStringLiteral("the X display \"%1\" cannot be reached").arg(x11Display));
    }
    if (wayland) {
        // wayland-0 is the name Wayland clients try when WAYLAND_DISPLAY is not set.
        const QString name =
            waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
        displays << QStringLiteral("the Wayland display \"%1\" cannot be reached").arg(name);
    }
    if (displays.isEmpty())
        return {};
    return QStringLiteral("no display could be opened: ") + displays.join(QStringLiteral("; "));
}

} // namespace kudora
