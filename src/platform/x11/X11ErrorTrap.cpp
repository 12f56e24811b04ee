// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xlib.h>

namespace kudora {

namespace {
int ignoreErrors(Display *, XErrorEvent *) {
    return 0;
}
} // namespace

// Xlib keeps one error handler for the whole process, not one per display, so nested traps must
// end in the reverse order of their making.
X11ErrorTrap::X11ErrorTrap(Display *display)
    : m_display(display),
      m_previous(reinterpret_cast<int (*)(Display *, void *)>(XSetErrorHandler(ignoreErrors))) {}

X11ErrorTrap::~X11ErrorTrap() {
    if (m_display)
        XSync(m_display, False);
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(m_previous));
}

} // namespace kudora
