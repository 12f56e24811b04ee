// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

typedef struct _XDisplay Display;

namespace kudora {

// While it lives, X errors are ignored instead of ending the program: another program's window
// may vanish between two requests about it. At its end the requests made are waited for, so
// their errors fall within it, and the handler before it is put back.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display *display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;

private:
    Display *m_display;
    int (*m_previous)(Display *, void *);
};

} // namespace kudora
