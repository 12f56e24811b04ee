// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kudora {

namespace {

QAccessibleInterface *notificationFor(const QString &className, QObject *object) {
    if (className == QLatin1String("kudora::Announcer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1, 1);
    hide();
}

void Announcer::Announce(const QString &text) {
    // A notification is read when it starts to show: hidden first, then shown with its text.
    hide();
    setAccessibleName(text);
    show();
    emit announced(text);
}

} // namespace kudora
