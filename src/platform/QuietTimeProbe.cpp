// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QuietTimeProbe.h"

#include "platform/WindowSystemParts.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <vector>

namespace kudora {

namespace {

// The session bus's screen saver (the desktops' lockers and savers speak it), where one runs.
class SessionScreenSaverProbe : public QuietTimeProbe {
public:
    bool ShouldWait(const QRect &) override {
        static const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Asking only a service that runs: a call would otherwise start one.
        if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service))
            return false;
        QDBusMessage call =
            QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                           service, QStringLiteral("GetActive"));
        // Asked once a minute; a service that hangs costs at most this.
        const QDBusReply<bool> active = bus.call(call, QDBus::Block, kTimeoutMs);
        return active.isValid() && active.value();
    }

private:
    static constexpr int kTimeoutMs = 500;
};

// Wait while any part says so.
class AnyQuietTimeProbe : public QuietTimeProbe {
public:
    void Add(std::unique_ptr<QuietTimeProbe> part) { m_parts.push_back(std::move(part)); }
    bool ShouldWait(const QRect &screen) override {
        for (const auto &part : m_parts) {
            if (part->ShouldWait(screen))
                return true;
        }
        return false;
    }

private:
    std::vector<std::unique_ptr<QuietTimeProbe>> m_parts;
};

} // namespace

std::unique_ptr<QuietTimeProbe> QuietTimeProbe::ForSession() {
    auto any = std::make_unique<AnyQuietTimeProbe>();
    if (auto own = WindowSystemQuietTimeProbe())
        any->Add(std::move(own));
    any->Add(std::make_unique<SessionScreenSaverProbe>());
    return any;
}

} // namespace kudora
