// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dbus/SessionIdleTime.h"

#include "platform/WindowSystemParts.h"

#include <QDBusMessage>
#include <algorithm>
#include <limits>

namespace kudora {
namespace {
// Asked once per timed compliment: a monitor that is slow to answer must not hold the window.
constexpr int kAnswerWaitMs = 300;
} // namespace

std::optional<std::chrono::milliseconds> SessionIdleTime(const QDBusConnection &bus) {
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.IdleMonitor"),
        QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    // Blocks the calling thread without running an event loop, so the timeout bounds how long the
    // window can freeze.
    const QDBusMessage answer = bus.call(call, QDBus::Block, kAnswerWaitMs);
    // A missing service or a timeout comes back as an error message, not as a reply, and ends
    // here.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1)
        return std::nullopt;
    bool ok = false;
    const qulonglong ms = answer.arguments().constFirst().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Capped at 2147483647 ms, about 24.8 days: a huge unsigned value would otherwise turn
    // negative in the signed count.
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(
        std::min<qulonglong>(ms, std::numeric_limits<int>::max())));
}

std::optional<std::chrono::milliseconds> UserIdleTime() {
    // Tests whether there is an answer, not its value: 0 ms, input just now, is returned without
    // asking the bus.
    if (auto since = TimeSinceUserInput())
        return since;
    return SessionIdleTime();
}

} // namespace kudora
