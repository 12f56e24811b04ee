// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AboutBox.h"
#include "ComplimentSession.h"
#include "ComplimentTimer.h"
#include "MainSettings.h"
#include "PickerView.h"
#include "PreferencesDialog.h"
#include "RandomSource.h"
#include "RecentCompliments.h"
#include "SettingsStore.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;

namespace kudora {

class ActivationTracker;
class ComplimentNotifier;
class ComplimentPicker;
class ProgramCommands;
class QuietTimeProbe;
class RestrictionDialog;
class Speech;
class TrayHost;

// What the main window is built from; tests give their own.
class SessionAutostart;
class ShellOpener;

struct MainFormOptions {
    QString databasePath;
    QString programDir;                     // stored as "AppPath" at exit
    QString programPath;                    // what the session autostart entry starts
    SessionAutostart *autostart = nullptr;  // null: the user's XDG autostart folder
    FontChooser *fonts = nullptr;           // null: Qt's font and colour dialogs
    ShellOpener *opener = nullptr;          // null: the desktop's opener
    QString dataDir;                        // the installed data folder (help, home page)
    QString systemDir;                      // where the saver is; empty: GetSystemDir()
    QString speechEngine;                   // empty: the system's; "none": silent
    TrayHost *trayHost = nullptr;           // null: the notification areas of the session
                                            // (the icon's; see ProgramWindows)
    QuietTimeProbe *quietTimes = nullptr;   // null: what the session can tell
    ComplimentNotifier *notifier = nullptr; // null: the session's notification service
    std::function<QDateTime()> clock;       // null: the local time of day
    RandomSource *random = nullptr;         // null: a generator seeded from the clock
};

// "Kudora": the window that shows a compliment, with its start-up and shut-down and the timed
// compliments. Its notification icon is ProgramWindows's; the window only says what the icon
// must show and hears what the notification area does.
class MainForm : public QMainWindow, private PickerView, private PreferencesHost {
    Q_OBJECT
public:
    // Built, loaded and hidden: Present shows it.
    explicit MainForm(const MainFormOptions &options, QWidget *parent = nullptr);
    ~MainForm() override;
    // Shows the window, unless it starts minimised into a notification area that shows the
    // icon; without one it starts minimised.
    void Present();

    // "&Tell Me Now": pick a compliment, then speak it when the voice is on. False when none
    // was found.
    bool TellMeNow();
    void ApplyTimerState();
    // The timer's one-minute tick.
    void TimerTick();
    // Holds the timed compliments back until `until` (local time); Resume ends that early.
    void PauseTimer(const QDateTime &until);
    void PauseForAnHour();
    void PauseUntilTomorrow();
    void ResumeTimer();
    // "&Timer On" of the icon's menu.
    void SetTimerFromMenu(bool on);
    // Brings the window back from the notification area and gives it the focus.
    void Restore();
    // "&Minimize": into the notification area, or minimised where there is none.
    void Minimize();
    // Saves the settings, removes the icon and ends the program.
    void Unload();
    // Unload, when the session ends or the process is told to stop: no question is asked.
    void EndWithSession();
    // Saves the settings and the memory as at the end, but goes on (a session's checkpoint, or
    // a last save when the display server is gone); failures are said on stderr only.
    void SaveWithoutEnding();

    // For the pop-up menu and the tests.
    RestrictionDialog *restrictionDialog();
    PreferencesDialog *preferences();
    void ShowPreferences();
    void ShowAbout();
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
    // What the icon's menu shows: the "Timer On" check mark, a pause, a running timer.
    bool timerOn() const { return m_values.TimerOn; }
    bool timerPaused() const { return m_timerState.pause().isPaused(); }
    bool timerRunning() const { return m_timer.isActive(); }
    Speech *speech() const { return m_speech; }
    MainSettings &settings() { return m_values; }
    const ComplimentTimer &timerState() const { return m_timerState; }
    const RecentCompliments &memory() const { return m_memory; }
    QTimer &timer() { return m_timer; }
    QTextEdit *complimentBox() const { return m_text; }
    QString databaseError() const { return m_session.errorText(); }
    // Decided when the window is minimised: a notification area must show the icon now.
    bool hidesWhenMinimised() const;
    // Asked whenever that is decided: whether a notification area shows the icon.
    void SetIconShownQuery(std::function<bool()> shown) { m_iconShown = std::move(shown); }
    // A notification area appeared or went while the icon was added.
    void NotificationAreaChanged(bool present);
    // Whether the settings reached the store at the last save.
    bool settingsSaved() const { return m_saveFailure.isEmpty(); }

    // Applies the resize rule to the present size.
    void ApplyLayout();

signals:
    void complimentShown(const QString &text);
    // Unload ran: the program should end now.
    void unloaded();
    // What the icon shows: the timer's state in its tip, and the check mark of "&Timer On".
    void tipChanged(const QString &tip);
    void timerChecked(bool on);
    // The program ends: its icon goes now.
    void iconUnwanted();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // PickerView
    void SetBusy(bool busy) override;
    void ShowCompliment(const QString &text, bool found) override;
    void ShowNoHits() override;
    // PreferencesHost
    void SetTimerFromPreferences(bool on) override;
    void ApplyComplimentFont(const FontChoice &choice) override;
    void FocusMainWindowIfShown() override;
    QString ProgramPath() const override { return m_options.programPath; }

    void buildControls();
    void buildMenus();
    void startUp(const MainFormOptions &options);
    void onActivate();
    // The box shows the record where the pick stopped, once.
    void aboutSpeech();
    bool saveSettings();
    void reportSaveFailure(bool withMessageBox);
    void showRestrictionDialog();
    // The program brings its window forward; the focus change that follows is an Activate.
    void expectActivation();
    // A timed compliment: in the window, or as a notification where the user chose that.
    void showTimedCompliment();
    void notifyCompliment();
    ComplimentNotifier *notifier();
    // The window was brought forward but did not get the focus.
    void reachUserWithoutFocus(bool timed);
    void onNotifyFailed(const QString &reason);
    // Shows the window with the compliment it holds, picking none.
    void showWindowAsItIs();
    // Into the notification area, and back where the user had it, as a normal window.
    void hideIntoTray();
    // Raises the shown window and asks for the focus.
    void bringForward();
    void showFromTray();
    void endPauseIfTimerChanged(bool wasOn);
    // The tray tip says the timer's state: on, off, or paused until when.
    void showTimerTip();
    QDateTime now() const;
    QRect screenForTimedCompliment() const;

    MainFormOptions m_options;
    SettingsStore m_store;
    MainSettings m_values;
    RecentCompliments m_memory;
    ClockSeededRandom m_random;
    ComplimentSession m_session;
    ComplimentTimer m_timerState;
    QTimer m_timer;
    std::unique_ptr<QuietTimeProbe> m_ownQuietTimes;
    QuietTimeProbe *m_quietTimes = nullptr;
    ComplimentNotifier *m_notifier = nullptr;
    bool m_notifyFailureReported = false;
    // A timed compliment brought the window forward and waits for its focus.
    bool m_timedAwaitingFocus = false;
    // The notification shown last repeats what the window shows.
    bool m_notifyingAsFallback = false;

    Speech *m_speech = nullptr;
    std::function<bool()> m_iconShown;
    QPointer<RestrictionDialog> m_restriction;
    QPointer<PreferencesDialog> m_preferences;
    QPointer<AboutBox> m_about;
    std::unique_ptr<ProgramCommands> m_commands;
    std::unique_ptr<SessionAutostart> m_ownAutostart;
    std::unique_ptr<FontChooser> m_ownFonts;
    std::unique_ptr<ShellOpener> m_ownOpener;
    ShellOpener *m_opener = nullptr;
    SessionAutostart *m_autostart = nullptr;
    FontChooser *m_fonts = nullptr;
    QLabel *m_banner = nullptr;
    QTextEdit *m_text = nullptr;
    QPushButton *m_tell = nullptr;
    QPushButton *m_settingsButton = nullptr;
    QPushButton *m_minimize = nullptr;
    QPushButton *m_exit = nullptr;

    bool m_loading = true;
    bool m_unloaded = false;
    bool m_endingBySession = false;
    // Activate runs when the program brings the window forward or a dialog hands it back.
    ActivationTracker *m_activation = nullptr;
    int m_activations = 0;
    // A pick moves through many candidates; the box shows only where it ends.
    QString m_saveFailure;
    bool m_saveFailureReported = false;
    // Where the window was when it went into the notification area.
    QByteArray m_trayPlace;
};

} // namespace kudora
