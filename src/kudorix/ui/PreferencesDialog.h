// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kudorix/ui/FontChooser.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kudora {

struct MainSettings;
class SessionAutostart;
class Speech;

// What "&Ok" of the preferences changes outside the dialog; the main window implements it.
class PreferencesHost {
public:
    virtual ~PreferencesHost() = default;
    // Sets the timer, its pop-up check mark and the tip, restarting the minute count.
    virtual void SetTimerFromPreferences(bool on) = 0;
    virtual void ApplyComplimentFont(const FontChoice &choice) = 0;
    // Focuses the main window unless it is minimised (a new compliment follows).
    virtual void FocusMainWindowIfShown() = 0;
    // The running program, which the session starts.
    virtual QString ProgramPath() const = 0;
    // The choices just confirmed are written now, not only at the end: a session that ends
    // under the program, or a crash, must not lose them.
    virtual void KeepConfirmedChoices() = 0;
};

// "Kudora Preferences": start-up, timer, voice and font of the compliment.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(MainSettings &values, Speech &speech, SessionAutostart &autostart,
                      FontChooser &fonts, PreferencesHost &host, QWidget *parent = nullptr);

    void setTimerChecked(bool on);
    bool timerChecked() const;

public slots:
    void accept() override; // "&Ok"
    void reject() override; // "&Cancel" and Esc: the dialog is discarded

signals:
    void discarded();

private:
    void load();
    void chooseVoice(int position);
    void chooseFont();

    MainSettings &m_values;
    Speech &m_speech;
    SessionAutostart &m_autostart;
    FontChooser &m_fonts;
    PreferencesHost &m_host;

    QCheckBox *m_startup;
    QCheckBox *m_minimized;
    QCheckBox *m_timer;
    QLineEdit *m_minutes;
    QCheckBox *m_useVoice;
    QComboBox *m_voices;
    QCheckBox *m_waitFullScreen;
    QCheckBox *m_notify;
    QPushButton *m_ok;
    QPushButton *m_font;
    QPushButton *m_cancel;

    FontChoice m_lastFont;
    std::optional<FontChoice> m_chosenFont; // chosen since this dialog was loaded
};

} // namespace kudora
