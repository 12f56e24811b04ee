// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TerminationSignal.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kudora {

namespace {
int g_fds[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_fds[0], &byte, 1);
}

void catchSignal(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}
} // namespace

int TerminationSignal::EarlyDescriptor() {
    return g_fds[1];
}

void TerminationSignal::UseEarly(int descriptor) {
    // The handler that writes stays the launcher's; only reading moves here.
    if (descriptor >= 0)
        g_fds[1] = descriptor;
}

bool TerminationSignal::CatchEarly() {
    if (g_fds[1] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return false;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        catchSignal(signalNumber);
    return true;
}

bool TerminationSignal::AlsoCatch(int signalNumber) {
    if (!CatchEarly())
        return false;
    catchSignal(signalNumber);
    return true;
}

TerminationSignal::TerminationSignal(QObject *parent) : QObject(parent) {
    if (!CatchEarly())
        return;
    // A signal caught before now waits in the socket and is reported once events run.
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(g_fds[1], &byte, 1);
        emit received();
    });
}

} // namespace kudora
