// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayHost.h"

class QDBusServiceWatcher;

namespace kudora {

// A StatusNotifierItem host (KDE Plasma, GNOME's AppIndicator extension, waybar...): present
// while "org.kde.StatusNotifierWatcher" is on the session bus.
class StatusNotifierHost : public TrayHost {
    Q_OBJECT
public:
    explicit StatusNotifierHost(QObject *parent = nullptr);
    // A watcher with a host registered: Qt then makes the icon a StatusNotifierItem.
    bool OpensMenu() const override;

    static constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";

private:
    QDBusServiceWatcher *m_watcher = nullptr;
};

} // namespace kudora
