// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayHost.h"

class QSocketNotifier;
typedef struct _XDisplay Display;

namespace kudora {

// An XEmbed notification area (trayer, stalonetray, the trays of most X11 panels): present
// while a window owns the "_NET_SYSTEM_TRAY_S<screen>" selection. Watched on a connection of
// its own, so a tray that starts or goes is seen at once, without polling.
class XEmbedTrayHost : public TrayHost {
    Q_OBJECT
public:
    // `display` empty: $DISPLAY.
    explicit XEmbedTrayHost(const QByteArray &display = QByteArray(), QObject *parent = nullptr);
    ~XEmbedTrayHost() override;
    bool isConnected() const { return m_display != nullptr; }

private:
    void readEvents();
    void lookForOwner();

    Display *m_display = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    unsigned long m_selection = 0;
    unsigned long m_manager = 0;
    unsigned long m_owner = 0;
};

} // namespace kudora
