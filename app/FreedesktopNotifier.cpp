// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreedesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>

namespace kudora {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kAnother = QStringLiteral("another");
const QString kDefault = QStringLiteral("default");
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
}

void FreedesktopNotifier::Show(const QString &compliment) {
    if (m_markup) {
        notify(compliment);
        return;
    }
    // A compliment with "<" or "&" must show as it is written, whether or not the service
    // reads markup: ask once what it does.
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(
                                        call(QStringLiteral("GetCapabilities")), kTimeoutMs),
                                    this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, compliment] {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *watcher;
        if (reply.isError()) {
            emit failed(reply.error().message());
            return;
        }
        m_markup = reply.value().contains(QStringLiteral("body-markup"));
        notify(compliment);
    });
}

void FreedesktopNotifier::notify(const QString &compliment) {
    QDBusMessage message = call(QStringLiteral("Notify"));
    message << QStringLiteral("Kudora") << m_id << m_icon << QStringLiteral("Kudora")
            << (*m_markup ? compliment.toHtmlEscaped() : compliment)
            << QStringList{kDefault, tr("Open Kudora"), kAnother, tr("Another one")}
            << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("kudorix")}}
            << qint32(-1);
    // The bus waits longer than the program: a service that answers after the program has
    // given up (and shown the compliment its own way) has its notification taken back, so the
    // compliment does not come twice.
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, kLateAnswerMs), this);
    auto *limit = new QTimer(watcher);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this] {
        m_id = 0;
        m_markup.reset();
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
            m_id = 0;
            m_markup.reset();
            emit failed(reply.error().message());
            return;
        }
        m_id = reply.value();
    });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString &key) {
    if (id == 0 || id != m_id)
        return;
    if (key == kAnother)
        emit anotherOne();
    else if (key == kDefault)
        emit opened();
}

void FreedesktopNotifier::onClosed(uint id, uint) {
    if (id == m_id)
        m_id = 0;
}

} // namespace kudora
