// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kudorix/logic/DeliveryWindow.h"
#include "kudorix/logic/KudorixOptions.h"
#include "kudorix/ui/AboutBox.h"
#include "kudorix/ui/PreferencesDialog.h"

#include <QMainWindow>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class QTimer;

namespace kudora {

class ActivationTracker;
class Announcer;
class ComplimentDelivery;
class KudorixCore;
class KudorixServices;
class MyComplimentsDialog;
class OwnCompliments;
class ProgramCommands;
class RestrictionDialog;
class ShownComplimentCommands;
struct OwnResult;
class TimedCompliments;

// "Kudora": the window that shows a compliment and takes the user's commands. What it shows
// comes by the delivery; the icon and the program's end are ProgramWindows's.
class MainForm : public QMainWindow, private DeliveryWindow, private PreferencesHost {
    Q_OBJECT
public:
    // Built from what the core loaded, hidden: Present shows it.
    MainForm(KudorixCore &core, KudorixServices &services, TimedCompliments &timed,
             ComplimentDelivery &delivery, const KudorixOptions &options,
             QWidget *parent = nullptr);
    ~MainForm() override;
    // Shows the window, unless it starts minimised into a notification area that shows the
    // icon; without one it starts minimised.
    void Present();

    // "&Tell Me Now", as the button delivers it. False when no compliment was found.
    bool TellMeNow();
    // Brings the window back from the notification area and gives it the focus: the user
    // asked for it, through the launch `startupId` where that is known.
    void Restore(const QByteArray &startupId = QByteArray()) override;
    // While the restriction dialog is open, the icon and a second start only bring Kudora
    // back: the window, and the dialog in front of it, from wherever the window manager put
    // them (minimised with the dialog, say). False when the dialog is not open.
    bool BringOpenRestrictionDialogForward(const QByteArray &startupId = QByteArray()) override;
    // "&Minimize": into the notification area, or minimised where there is none.
    void Minimize();
    // The program ends: the window takes no more commands and nothing brings it back.
    void SetEnding();
    // For the pop-up menu and the tests.
    RestrictionDialog *restrictionDialog();
    PreferencesDialog *preferences();
    void ShowPreferences();
    void ShowAbout();
    // "&My Compliments...": the user's own compliments, made when first wanted.
    MyComplimentsDialog *myCompliments();
    void ShowMyCompliments();
    // The commands that reach outside the program.
    void StartSaver(const QString &argument);
    void OpenHelp();
    void OpenWebPage();
    void RemoveKudora();
    void ShellOpenChecked(const QString &target);
    // Where help and the home page are looked for: the stored program folder first.
    QString ProgramFile(const QString &name);
    AboutBox *aboutBox() const { return m_about; }
    bool restrictionDialogVisible() const;
    QTextEdit *complimentBox() const { return m_text; }
    Announcer *announcer() const { return m_announcer; }
    // Decided when the window is minimised: a notification area must show the icon now.
    bool hidesWhenMinimised() const;
    // Asked whenever that is decided: whether a notification area shows the icon.
    void SetIconShownQuery(std::function<bool()> shown) { m_iconShown = std::move(shown); }
    // A notification area appeared or went while the icon was added.
    void NotificationAreaChanged(bool present);
    // Applies the resize rule to the present size.
    void ApplyLayout();

    // The compliment shown, in the user's own compliments: "&Keep" puts it into Favourites,
    // "&Not This One" removes it, and Undo puts it back while it is still shown. False when
    // nothing was changed (nothing shown, or a fault the user has been told).
    bool KeepShown();
    bool NotThisOne();
    bool UndoNotThisOne();

signals:
    void complimentShown(const QString &text);
    // "&Tell Me Now" was clicked, or Enter pressed in the window.
    void tellMeNowClicked();
    // The window became active, brought forward by the program or handed back by a dialog:
    // a compliment is due.
    void activated();
    // "E&xit" or the close box: the program should end.
    void exitRequested();
    // Kudora's settings were removed: the program ends without saving. Its icon went before
    // the final message (iconUnwanted).
    void removed();
    void iconUnwanted();
    // The user confirmed choices in a dialog: they are to be written now.
    void choicesConfirmed();

protected:
    // The window's state and size: into the notification area, and the resize rule.
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // PreferencesHost
    void SetTimerFromPreferences(bool on) override;
    void ApplyComplimentFont(const FontChoice &choice) override;
    void FocusMainWindowIfShown() override;
    QString ProgramPath() const override { return m_options.programPath; }
    void KeepConfirmedChoices() override { emit choicesConfirmed(); }

protected:
    // Enter is "Tell Me Now"; the close box is "E&xit".
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // DeliveryWindow
    QString TypeRestriction() override;
    void PickStarted() override;
    void PickEnded(const PickResult &pick) override;
    void Announce(const QString &text) override;
    QString ShownText() const override;
    void BringTimedComplimentForward() override;
    void ShowAsItIs() override;
    // A modal "No Hits!" message; returns when the user has closed it.
    void showNoHits();
    void buildControls();
    void buildMenus();
    void startUp();
    void connectTimedCompliments();
    void onActivate();
    // The window came to the screen without an Activate (restored by the window manager from a
    // minimised start): it must not show an empty box, so the first activation runs then.
    void firstShowingSoon();
    // The box shows the record where the pick stopped, once.
    void aboutSpeech();
    void showRestrictionDialog();
    // The program brings its window forward; the focus change that follows is an Activate.
    void expectActivation();
    // The window was brought forward but did not get the focus.
    void reachUserWithoutFocus(bool timed);
    // Into the notification area, and back where the user had it, as a normal window.
    void hideIntoTray();
    // Raises the shown window and asks for the focus.
    void bringForward(const QByteArray &startupId = QByteArray());
    // A timed compliment while the user types elsewhere: on top, the keyboard left alone.
    void comeForwardWithoutKeyboard();
    // Where a window cannot come forward without the keyboard (Wayland): once the user has
    // paused typing, `since` being how long ago the last key was.
    void comeForwardAfterTyping(std::chrono::milliseconds since);
    // The window with a timed compliment comes forward, with the keyboard unless the user is
    // typing elsewhere.
    void comeForwardWithTimedCompliment();
    void showFromTray();
    QRect screenForTimedCompliment() const;

    void buildShownComplimentMenu(QMenu *options);
    // The compliment the box shows; empty when it shows none.
    QString shownCompliment() const;
    // A change to the user's own compliments: the fault told, or the type list read again.
    bool afterOwnChange(const OwnResult &result);

    KudorixCore &m_core;
    KudorixServices &m_services;
    TimedCompliments &m_timed;
    ComplimentDelivery &m_delivery;
    KudorixOptions m_options;
    // A timed compliment brought the window forward and waits for its focus.
    bool m_timedAwaitingFocus = false;
    // Runs while a timed compliment waits for the user to pause typing.
    QTimer *m_typingPause = nullptr;
    std::function<bool()> m_iconShown;
    QPointer<RestrictionDialog> m_restriction;
    QPointer<PreferencesDialog> m_preferences;
    QPointer<AboutBox> m_about;
    // The picks come from the user's own compliments once they changed them.
    void useChangedCompliments();
    std::unique_ptr<OwnCompliments> m_own;
    // The database in force were the user's own not there: what a restore brings back.
    QString m_withoutOwn;
    QPointer<MyComplimentsDialog> m_myCompliments;
    std::unique_ptr<ProgramCommands> m_commands;
    std::unique_ptr<ShownComplimentCommands> m_shownCommands;
    QLabel *m_banner = nullptr;
    QTextEdit *m_text = nullptr;
    Announcer *m_announcer = nullptr;
    QPushButton *m_tell = nullptr;
    QPushButton *m_settingsButton = nullptr;
    QPushButton *m_minimize = nullptr;
    QPushButton *m_exit = nullptr;

    bool m_loading = true;
    bool m_unloaded = false;
    // Activate runs when the program brings the window forward or a dialog hands it back.
    ActivationTracker *m_activation = nullptr;
    int m_activations = 0;
    // Where the window was when it went into the notification area.
    QByteArray m_trayPlace;
};

} // namespace kudora
