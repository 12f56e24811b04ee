// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dbus/StatusNotifierHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusServiceWatcher>

namespace kudora {

StatusNotifierHost::StatusNotifierHost(QObject *parent) : TrayHost(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus m_watcher stays null and the host counts as absent for this object's whole
    // life.
    if (!bus.isConnected())
        return;
    const QString service = QString::fromLatin1(kWatcherService);
    m_watcher = new QDBusServiceWatcher(service, bus,
                                        QDBusServiceWatcher::WatchForRegistration |
                                            QDBusServiceWatcher::WatchForUnregistration,
                                        this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { setPresent(true); });
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { setPresent(false); });
    // The watcher reports changes only, so a service that is already registered has to be asked
    // for. An error reply yields false, thus absent.
    setPresent(bus.interface() && bus.interface()->isServiceRegistered(service).value());
}

bool StatusNotifierHost::OpensMenu() const {
    // Spares the bus calls below when no watcher service is there to answer them.
    if (!HostPresent())
        return false;
    QDBusInterface watcher(
        QString::fromLatin1(kWatcherService), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.kde.StatusNotifierWatcher"), QDBusConnection::sessionBus());
    // A watcher can run with no host registered, so this may be false while HostPresent() is true.
    // It is read anew on each call; a failed read gives an invalid variant, hence false.
    return watcher.property("IsStatusNotifierHostRegistered").toBool();
}

} // namespace kudora
