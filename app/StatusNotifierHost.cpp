/*
 * Tracks whether the status notifier watcher service is on the session bus and emits hostChanged
 * when that changes. The constructor asks for the present state once; after that the bus watcher's
 * signals feed set. Without a session bus nothing is watched.
 */
#include "StatusNotifierHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

namespace kudora {

StatusNotifierHost::StatusNotifierHost(QObject *parent) {
    setParent(parent);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const QString service = QString::fromLatin1(kWatcherService);
    m_watcher = new QDBusServiceWatcher(service, bus,
                                        QDBusServiceWatcher::WatchForRegistration |
                                            QDBusServiceWatcher::WatchForUnregistration,
                                        this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { set(true); });
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { set(false); });
    // Asked after the watcher is set up, so that a service appearing in between is not missed.
    m_present = bus.interface() && bus.interface()->isServiceRegistered(service).value();
}

void StatusNotifierHost::set(bool present) {
    // Repeated reports of the same state emit nothing.
    if (present == m_present)
        return;
    m_present = present;
    emit hostChanged(present);
}

} // namespace kudora
