#pragma once

// The windowed program, kept in a module of its own (libkudorix-window.so) so that the
// command-line faces of kudorix start without loading the window system's libraries.
extern "C" int kudorix_window_main(int argc, char *argv[]);

// The exported name, for the launcher.
#define KUDORIX_WINDOW_ENTRY "kudorix_window_main"
