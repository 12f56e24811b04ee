// A plain X window that stands in for a host (a settings dialog's preview box, XScreenSaver):
// prints its id, then on "destroy" destroys itself and on end of input exits.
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
    Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 10, 10, width, height, 0,
                            WhitePixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "Kudora test host");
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
