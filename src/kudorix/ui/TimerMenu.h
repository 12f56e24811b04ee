// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace kudora {

class TimedCompliments;

// The timer's commands of the icon's menu ("&Timer On" and the pause) in a window's menu, so
// a keyboard reaches them without the icon.
class TimerMenu : public QObject {
    Q_OBJECT
public:
    // Adds the items to `menu`, which keeps them up to date each time it opens.
    TimerMenu(QMenu *menu, TimedCompliments &timed);

    QAction *timerAction() const { return m_timer; }
    QMenu *pauseMenu() const { return m_pause; }

private:
    void update();

    TimedCompliments &m_timed;
    QAction *m_timer = nullptr;
    QMenu *m_pause = nullptr;
    QAction *m_pauseHour = nullptr;
    QAction *m_pauseTomorrow = nullptr;
    QAction *m_resume = nullptr;
};

} // namespace kudora
