#pragma once

#include <QObject>

class QAction;
class QIcon;
class QMenu;
class QSystemTrayIcon;

namespace kudora {

// The icon in the notification area and its pop-up menu. It reports the three mouse actions and
// the menu choices; what they do belongs to the main window.
class TrayController : public QObject {
    Q_OBJECT
public:
    explicit TrayController(const QIcon &icon, QObject *parent = nullptr);
    ~TrayController() override;

    // Whether the desktop has a notification area at all.
    static bool Available();

    void Add(const QString &tip);
    void Modify(const QString &tip); // no effect before Add
    void Delete();
    bool isShown() const;
    QString tip() const { return m_tip; }

    QMenu *menu() const { return m_menu; }
    QAction *timerAction() const { return m_timer; }
    // Sets the "&Timer On" check mark, then opens the menu at the pointer.
    void PopUp(bool timerOn);

signals:
    void clicked();
    void doubleClicked();
    void contextRequested();
    void showCompliment();
    void timerToggled();
    void startSaver();
    void saverSetup();
    void preferences();
    void closeProgram();

private:
    QSystemTrayIcon *m_icon = nullptr;
    QMenu *m_menu;
    QAction *m_timer;
    QString m_tip;
    bool m_added = false;
};

} // namespace kudora
