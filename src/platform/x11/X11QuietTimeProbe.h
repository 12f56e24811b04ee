// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/QuietTimeProbe.h"

#include <QByteArray>

typedef struct _XDisplay Display;

namespace kudora {

// X11: the window manager's active window when it is full screen (_NET_WM_STATE_FULLSCREEN),
// belongs to another process and covers part of the screen; or the X server's screen saver on.
class X11QuietTimeProbe : public QuietTimeProbe {
public:
    // `display` empty: $DISPLAY.
    explicit X11QuietTimeProbe(const QByteArray &display = QByteArray());
    ~X11QuietTimeProbe() override;
    bool isConnected() const { return m_display != nullptr; }

    bool ShouldWait(const QRect &screen) override;
    // Each on its own, for tests.
    bool FullScreenWindowOn(const QRect &screen);
    bool ScreenSaverRunning();

private:
    Display *m_display = nullptr;
};

} // namespace kudora
