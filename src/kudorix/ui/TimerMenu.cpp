// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/TimerMenu.h"

#include "kudorix/logic/TimedCompliments.h"

#include <QMenu>

namespace kudora {

// Builds the timer's items into a given menu and wires their clicks straight to the timer object,
// which holds the real state. Nothing is pushed back when that state changes; instead update()
// reads it anew whenever the menu or its pause submenu is about to open.
TimerMenu::TimerMenu(QMenu *menu, TimedCompliments &timed) : QObject(menu), m_timed(timed) {
    m_timer = menu->addAction(tr("&Timer On"));
    m_timer->setObjectName(QStringLiteral("mnuTimer"));
    m_timer->setCheckable(true);
    // For a checkable action, triggered carries the new check state, so SetOn gets true or false.
    // setChecked in update() does not emit it, so refreshing the mark never switches the timer.
    connect(m_timer, &QAction::triggered, &m_timed, &TimedCompliments::SetOn);

    m_pause = menu->addMenu(tr("P&ause"));
    m_pause->setObjectName(QStringLiteral("mnuPause"));
    m_pause->menuAction()->setObjectName(QStringLiteral("mnuPauseMenu"));
    auto item = [this](const char *name, const QString &text, void (TimedCompliments::*slot)()) {
        QAction *action = m_pause->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, &m_timed, slot);
        return action;
    };
    m_pauseHour = item("mnuTimerPauseHour", tr("For an &hour"), &TimedCompliments::PauseForAnHour);
    m_pauseTomorrow =
        item("mnuTimerPauseTomorrow", tr("&Until tomorrow"), &TimedCompliments::PauseUntilTomorrow);
    m_resume = item("mnuTimerResume", tr("&Resume"), &TimedCompliments::Resume);

    connect(menu, &QMenu::aboutToShow, this, &TimerMenu::update);
    connect(m_pause, &QMenu::aboutToShow, this, &TimerMenu::update);
}

void TimerMenu::update() {
    m_timer->setChecked(m_timed.on());
    // As in the icon's menu: only a running timer can pause, and only a pause can be resumed.
    m_pauseHour->setEnabled(m_timed.on());
    m_pauseTomorrow->setEnabled(m_timed.on());
    m_resume->setEnabled(m_timed.paused());
}

} // namespace kudora
