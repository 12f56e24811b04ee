// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain X window that stands in for a host (a settings dialog's preview box, XScreenSaver):
// prints its id, then on "destroy" destroys itself and on end of input exits.
// With "--nested CAPTION" it is instead a window named CAPTION three levels below the root,
// inside a frame and a wrapper, as some window managers keep their clients.
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

int main(int argc, char *argv[]) {
    const int width = argc > 1 ? atoi(argv[1]) : 320;
    const int height = argc > 2 ? atoi(argv[2]) : 240;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const bool nested = argc > 4 && std::strcmp(argv[3], "--nested") == 0;
    Window parent = RootWindow(display, screen);
    for (int level = 0; nested && level < 2; ++level) {
        parent = XCreateSimpleWindow(display, parent, 0, 0, width, height, 0,
                                     BlackPixel(display, screen), BlackPixel(display, screen));
        XMapWindow(display, parent);
    }
    Window window =
        XCreateSimpleWindow(display, parent, nested ? 0 : 10, nested ? 0 : 10, width, height, 0,
                            WhitePixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, nested ? argv[4] : "Kudora test host");
    XMapWindow(display, window);
    XSync(display, False);
    std::printf("%lu\n", window);
    std::fflush(stdout);
    char line[64];
    pollfd fds[1] = {{0, POLLIN, 0}};
    while (true) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        if (poll(fds, 1, 50) <= 0)
            continue;
        const ssize_t n = read(0, line, sizeof line - 1);
        if (n <= 0)
            break;
        line[n] = 0;
        if (std::strncmp(line, "destroy", 7) == 0 && window) {
            XDestroyWindow(display, window);
            XSync(display, False);
            window = 0;
            std::printf("destroyed\n");
            std::fflush(stdout);
        }
    }
    XCloseDisplay(display);
    return 0;
}
