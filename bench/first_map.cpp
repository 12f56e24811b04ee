// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program's start to its first window on screen: starts the command, waits for the
// first top-level window it maps on the X server, prints the milliseconds and ends it
// (SIGTERM, so it ends as at logout). Run on a server without a window manager, where
// programs map their windows themselves.  Usage: first_map COMMAND [ARG ...]
#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_map COMMAND [ARG ...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_map: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const int timeoutMs = 30000;
    bool mapped = false;
    while (!mapped) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify;
        }
        if (mapped)
            break;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
        if (waited > timeoutMs || poll(&fd, 1, 100) < 0)
            break;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (!mapped) {
        std::fprintf(stderr, "first_map: %s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
