// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace kudora {

class TrayHost;

// The icon in the notification area and its pop-up menu. It reports the three mouse actions and
// the menu choices; ProgramWindows joins them to what they do. Added while no notification area
// exists, the icon waits and appears the moment one does.
class TrayController : public QObject {
    Q_OBJECT
public:
    // `host` must outlive the controller.
    TrayController(const QIcon &icon, TrayHost &host, QObject *parent = nullptr);
    ~TrayController() override;

    void Add(const QString &tip);
    void Modify(const QString &tip); // no effect before Add
    void Delete();
    // Added, and a notification area shows it.
    bool isShown() const;
    QString tip() const { return m_tip; }

    QMenu *menu() const { return m_menu; }
    QAction *timerAction() const { return m_timer; }
    QMenu *pauseMenu() const { return m_pause; }
    // Sets the "&Timer On" check mark and what the "Pause" submenu offers; with `usable` false
    // every item is greyed.
    void PrepareMenu(bool timerOn, bool paused, bool usable = true);
    // PrepareMenu, then opens the menu at the pointer.
    void PopUp(bool timerOn, bool paused = false);
    // The notification area opens the menu itself, from a copy the icon exports over D-Bus
    // (StatusNotifierItem panels); else the icon's right click asks for it (contextRequested).
    bool menuExported() const { return m_menuExported; }

signals:
    void clicked();
    void doubleClicked();
    void contextRequested();
    // The notification area is about to open the exported menu: PrepareMenu now.
    void menuAboutToShow();
    void showCompliment();
    void timerToggled();
    void pauseForAnHour();
    void pauseUntilTomorrow();
    void resume();
    void startSaver();
    void saverSetup();
    void preferences();
    void myCompliments();
    void closeProgram();
    // A notification area appeared or went while the icon was added.
    void hostChanged(bool present);

private:
    void createIcon();
    void onHostChanged(bool present);

    QIcon m_image;
    TrayHost &m_host;
    QSystemTrayIcon *m_icon = nullptr;
    QMenu *m_menu;
    QAction *m_timer;
    QMenu *m_pause;
    QAction *m_pauseHour;
    QAction *m_pauseTomorrow;
    QAction *m_resume;
    QString m_tip;
    bool m_added = false;
    bool m_menuExported = false;
};

} // namespace kudora
