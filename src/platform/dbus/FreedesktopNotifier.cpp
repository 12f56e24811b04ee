// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dbus/FreedesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <utility>

namespace kudora {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kAnother = QStringLiteral("another");
const QString kDefault = QStringLiteral("default");
// The window's own button, where a default action would hide the buttons.
const QString kOpen = QStringLiteral("open");
// A service that takes longer than this counts as none.
constexpr int kTimeoutMs = 5000;
// How long a late answer is still awaited, to take back what was shown after all.
constexpr int kLateAnswerMs = 60000;

QDBusMessage call(const QString &method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QString icon, QObject *parent)
    : ComplimentNotifier(parent), m_icon(std::move(icon)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                SLOT(onClosed(uint, uint)));
    m_early.setSingleShot(true);
    connect(&m_early, &QTimer::timeout, this, [this] { take(m_earlyId, m_earlyKey); });
}

void FreedesktopNotifier::ask(const QString &method,
                              std::function<void(const QDBusMessage &)> answered) {
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call(method), kTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, answered = std::move(answered)] {
                watcher->deleteLater();
                answered(watcher->reply());
            });
}

void FreedesktopNotifier::Show(const QString &compliment) {
    // A new compliment comes anyway: an action still waiting on the old one is void.
    m_early.stop();
    if (m_server) {
        notify(compliment);
        return;
    }
    // A compliment with "<" or "&" must show as it is written, whether or not the service
    // reads markup, and the actions must show as buttons: ask once what the service does.
    ask(QStringLiteral("GetCapabilities"), [this, compliment](const QDBusMessage &answer) {
        const QDBusPendingReply<QStringList> capabilities = answer;
        if (capabilities.isError()) {
            emit failed(capabilities.error().message());
            return;
        }
        const bool markup = capabilities.value().contains(QStringLiteral("body-markup"));
        // The name is only a hint: a service that does not give it is shown the usual actions.
        ask(QStringLiteral("GetServerInformation"),
            [this, compliment, markup](const QDBusMessage &info) {
                const QString name =
                    info.type() == QDBusMessage::ReplyMessage && !info.arguments().isEmpty()
                        ? info.arguments().constFirst().toString()
                        : QString();
                m_server = Server{markup, name.contains(QStringLiteral("Budgie"))};
                notify(compliment);
            });
    });
}

void FreedesktopNotifier::forgetServer() {
    m_id = 0;
    m_server.reset();
}

void FreedesktopNotifier::notify(const QString &compliment) {
    // A click on the notification opens the window; where a default action would hide the
    // buttons, the window has a button of its own.
    const QStringList actions{m_server->hidesButtonsBesideDefault ? kOpen : kDefault,
                              tr("Open Kudora"), kAnother, tr("Another one")};
    QDBusMessage message = call(QStringLiteral("Notify"));
    message << QStringLiteral("Kudora") << m_id << m_icon << QStringLiteral("Kudora")
            << (m_server->markup ? compliment.toHtmlEscaped() : compliment) << actions
            << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("org.kudora.Kudorix")}}
            << qint32(-1);
    // The bus waits longer than the program: a service that answers after the program has
    // given up (and shown the compliment its own way) has its notification taken back, so the
    // compliment does not come twice.
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, kLateAnswerMs), this);
    auto *limit = new QTimer(watcher);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this] {
        forgetServer();
        emit failed(
            tr("the notification service did not answer within %1 s").arg(kTimeoutMs / 1000));
    });
    limit->start(kTimeoutMs);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, limit] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (!limit->isActive()) {
            if (!reply.isError())
                QDBusConnection::sessionBus().asyncCall(call(QStringLiteral("CloseNotification"))
                                                        << reply.value());
            return;
        }
        limit->stop();
        if (reply.isError()) {
            forgetServer();
            emit failed(reply.error().message());
            return;
        }
        m_id = reply.value();
        m_shownAt.start();
    });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString &key) {
    if (id == 0 || id != m_id || m_early.isActive())
        return;
    const bool ownButton = m_server && m_server->hidesButtonsBesideDefault;
    if (key != kAnother && key != kDefault && !(key == kOpen && ownButton))
        return;
    const qint64 wait = kActionSpacingMs - m_shownAt.elapsed();
    if (wait <= 0) {
        take(id, key);
        return;
    }
    // The server may close the notification meanwhile (Plasma does, right after the action):
    // the action stands all the same.
    m_earlyId = id;
    m_earlyKey = key;
    m_early.start(int(wait));
}

void FreedesktopNotifier::take(uint id, const QString &key) {
    // Whatever the server still sends about this notification is no longer for us.
    if (m_id == id)
        m_id = 0;
    QDBusConnection::sessionBus().asyncCall(call(QStringLiteral("CloseNotification")) << id);
    if (key == kAnother)
        emit anotherOne();
    else
        emit opened();
}

void FreedesktopNotifier::onClosed(uint id, uint) {
    if (id == m_id)
        m_id = 0;
}

} // namespace kudora
