// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/TrayController.h"

#include "platform/TrayHost.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace kudora {

TrayController::TrayController(const QIcon &icon, TrayHost &host, QObject *parent)
    : QObject(parent), m_image(icon), m_host(host), m_menu(new QMenu) {
    m_menu->setObjectName(QStringLiteral("mnuPopUp"));
    auto itemIn = [this](QMenu *menu, const char *name, const QString &text,
                         void (TrayController::*signal)()) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, signal);
        return action;
    };
    auto item = [&](const char *name, const QString &text, void (TrayController::*signal)()) {
        return itemIn(m_menu, name, text, signal);
    };
    item("mnuPopShow", tr("Show &Compliment"), &TrayController::showCompliment);
    m_timer = item("mnuPopTimer", tr("&Timer On"), &TrayController::timerToggled);
    m_timer->setCheckable(true);
    m_timer->setChecked(true);
    m_pause = m_menu->addMenu(tr("Pause"));
    m_pause->setObjectName(QStringLiteral("mnuPopPause"));
    m_pause->menuAction()->setObjectName(QStringLiteral("mnuPopPauseMenu"));
    auto pauseItem = [&](const char *name, const QString &text, void (TrayController::*signal)()) {
        return itemIn(m_pause, name, text, signal);
    };
    m_pauseHour = pauseItem("mnuPauseHour", tr("For an hour"), &TrayController::pauseForAnHour);
    m_pauseTomorrow =
        pauseItem("mnuPauseTomorrow", tr("Until tomorrow"), &TrayController::pauseUntilTomorrow);
    m_resume = pauseItem("mnuPauseResume", tr("Resume"), &TrayController::resume);
    item("mnuPopSaver", tr("&Start Screen Saver"), &TrayController::startSaver);
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuSepBar2"));
    item("mnuPopSaverSetup", tr("Screen Sa&ver Setup..."), &TrayController::saverSetup);
    item("mnuPopPref", tr("&Preferences..."), &TrayController::preferences);
    item("mnuPopMyCompliments", tr("&My Compliments..."), &TrayController::myCompliments);
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
    item("mnuPopClose", tr("&Close"), &TrayController::closeProgram);
    connect(&m_host, &TrayHost::hostChanged, this, &TrayController::onHostChanged);
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        if (m_menuExported)
            emit menuAboutToShow();
    });
}

void TrayController::createIcon() {
    // Made only once a host exists: Qt settles on the kind of notification area (D-Bus or
    // XEmbed) when its first icon is made.
    if (m_icon)
        return;
    m_icon = new QSystemTrayIcon(m_image, this);
    // A StatusNotifierItem panel never asks the program for its menu: it opens the exported one
    // (and shows none while the icon names no menu). An XEmbed tray reports the right click.
    m_menuExported = m_host.OpensMenu();
    if (m_menuExported)
        m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                switch (reason) {
                case QSystemTrayIcon::Trigger:
                    emit clicked();
                    break;
                case QSystemTrayIcon::DoubleClick:
                    emit doubleClicked();
                    break;
                case QSystemTrayIcon::Context:
                    // A host that asks rather than opens the exported menu itself.
                    emit contextRequested();
                    break;
                default:
                    break;
                }
            });
}

TrayController::~TrayController() {
    Delete();
    delete m_menu;
}

void TrayController::Add(const QString &tip) {
    m_tip = tip;
    m_added = true;
    if (!m_host.HostPresent())
        return;
    createIcon();
    m_icon->setToolTip(tip);
    m_icon->show();
}

void TrayController::Modify(const QString &tip) {
    // Changing the tip of an icon not yet added has no effect: Add brings its own tip.
    if (!m_added)
        return;
    m_tip = tip;
    if (m_icon)
        m_icon->setToolTip(tip);
}

void TrayController::Delete() {
    if (m_icon)
        m_icon->hide();
    m_added = false;
}

bool TrayController::isShown() const {
    return m_added && m_icon && m_icon->isVisible() && m_host.HostPresent();
}

void TrayController::onHostChanged(bool present) {
    if (m_added && present) {
        createIcon();
        m_icon->setToolTip(m_tip);
        // Shown afresh, so the new host embeds or registers it.
        m_icon->hide();
        m_icon->show();
    }
    if (m_added)
        emit hostChanged(present);
}

void TrayController::PrepareMenu(bool timerOn, bool paused, bool usable) {
    m_timer->setChecked(timerOn);
    for (QAction *action : m_menu->actions())
        action->setEnabled(usable);
    // Only a running timer can pause, and only a pause can be resumed.
    m_pauseHour->setEnabled(usable && timerOn);
    m_pauseTomorrow->setEnabled(usable && timerOn);
    m_resume->setEnabled(usable && paused);
}

void TrayController::PopUp(bool timerOn, bool paused) {
    PrepareMenu(timerOn, paused);
    m_menu->popup(QCursor::pos());
}

} // namespace kudora
