// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/PreferencesDialog.h"

#include "base/NumberText.h"
#include "kudorix/ui/StoredFont.h"
#include "platform/SessionAutostart.h"
#include "settings/MainSettings.h"
#include "settings/SettingKeys.h"
#include "speech-ui/VoiceList.h"
#include "speech/Speech.h"
#include "widgets/ColorValue.h"
#include "widgets/ComboValueDescription.h"
#include "widgets/TwipsGeometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kudora {

// Shows the stored settings in its controls and copies them back to m_values only on Ok. load()
// fills the controls; accept() writes the settings, updates the autostart entry and informs the
// host, while reject() writes none of them and emits discarded(). A voice that is picked goes to
// the speech object at once, whereas a picked font waits in m_chosenFont until accept(). Both ways
// out hide the dialog themselves instead of calling the QDialog versions.
PreferencesDialog::PreferencesDialog(MainSettings &values, Speech &speech,
                                     SessionAutostart &autostart, FontChooser &fonts,
                                     PreferencesHost &host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_values(values),
      m_speech(speech), m_autostart(autostart), m_fonts(fonts),
      m_host(host), m_lastFont{StoredFont::DesignFont(), QColor(Qt::black)} {
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(tr("Kudora Preferences"));
    UseFormFont(this);
    const double tpp = ScreenTwipsPerPixel(this);
    // The quiet-time choices sit in a band below the original controls, the buttons below them
    // where a dialog's buttons are looked for.
    setFixedSize(TwipsRect(0, 0, 4605, 3240, tpp).size());

    auto check = [&](const char *name, const QString &text, QRect place, const QString &tip) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        FitCaption(box, place, 12);
        return box;
    };
    auto at = [&](double l, double t, double w, double h) {
        return TwipsRect(l, t, w, h, tpp);
    };
    m_startup = check("chkStartup", tr("Launch at Startup?"), at(240, 240, 1695, 255),
                      tr("Start this program when you log in?"));
    m_minimized = check("chkMinimized", tr("Start Minimized?"), at(240, 600, 1695, 255),
                        tr("Use a minimized window when starting this program?"));
    m_timer = check("chkTimer", tr("Turn timer on?"), at(240, 960, 1335, 255),
                    tr("Display compliments at timed intervals?"));
    auto *minutesLabel = new QLabel(tr("Minutes between compliments:"), this);
    minutesLabel->setObjectName(QStringLiteral("Label1"));
    // The caption keeps the form's font, however long it is: where it needs more than its
    // designed width, the minutes box beside it moves right by as much, the gap kept.
    const QRect minutesLabelPlace = at(240, 1320, 2175, 255);
    minutesLabel->setGeometry(TwipsRectFitting(minutesLabel, 240, 1320, 2175, 255, tpp));
    m_minutes = new QLineEdit(QStringLiteral("0"), this);
    m_minutes->setObjectName(QStringLiteral("txtTime"));
    m_minutes->setToolTip(tr("Number of minutes between timed compliments (Must be "
                             "a number between 1 and 480)"));
    // At 15 twips to the pixel the label is designed 145 pixels wide. A caption that needs 170
    // moves the box by 25, from 168 to 193; one that fits moves it by 0.
    m_minutes->setGeometry(
        at(2520, 1320, 615, 285).translated(minutesLabel->width() - minutesLabelPlace.width(), 0));
    minutesLabel->setBuddy(m_minutes);
    m_useVoice = check("chkUseVoice", tr("Use voice?"), at(2400, 240, 1455, 255),
                       tr("Turn the voice synthesizer on/off"));
    auto *voiceLabel = new QLabel(tr("Voice:"), this);
    voiceLabel->setObjectName(QStringLiteral("Label2"));
    FitCaption(voiceLabel, at(2400, 600, 1335, 255));
    m_voices = new QComboBox(this);
    m_voices->setObjectName(QStringLiteral("Combo1"));
    m_voices->setToolTip(tr("Choose the voice to use"));
    m_voices->setGeometry(at(2400, 840, 1935, 315));
    voiceLabel->setBuddy(m_voices);
    DescribeByCurrentValue(m_voices);

    auto button = [&](const char *name, const QString &text, double left) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        FitCaption(b, at(left, 2640, 1215, 375), 8); // "Change &Font..." needs a little more
        return b;
    };
    m_waitFullScreen = check("chkWaitFullScreen", tr("Wait while a full-screen window is in front"),
                             at(240, 1800, 4125, 255),
                             tr("Hold timed compliments back during films, games, "
                                "presentations and screen savers?"));
    m_notify =
        check("chkNotify", tr("Show timed compliments as a notification"), at(240, 2160, 4125, 255),
              tr("Show timed compliments as a desktop notification, "
                 "without bringing the window forward?"));
    m_ok = button("btnOK", tr("&Ok"), 240);
    m_font = button("btnFont", tr("Change &Font..."), 1680);
    m_cancel = button("btnCancel", tr("&Cancel"), 3120);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &PreferencesDialog::reject);
    connect(m_font, &QPushButton::clicked, this, &PreferencesDialog::chooseFont);
    // setText() sends textChanged again, so this runs a second time after a correction and stops
    // once the text comes back unchanged. It is connected before load(), so stored minutes other
    // than the initial 0 pass through it too.
    connect(m_minutes, &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString kept = ClampNumberText(text, kMaxTimerMinutes);
        if (kept != text)
            m_minutes->setText(kept);
    });

    load();
}

void PreferencesDialog::load() {
    m_minimized->setChecked(m_values.StartMinimized);
    m_timer->setChecked(m_values.TimerOn);
    m_minutes->setText(NumberText(m_values.TimerMinutes));
    m_startup->setChecked(m_values.LaunchAtStartup);
    m_useVoice->setChecked(m_values.UseVoice);
    m_waitFullScreen->setChecked(m_values.WaitWhileFullScreen);
    m_notify->setChecked(m_values.TimedAsNotification);
    // A stored voice beyond the list selects nothing and stays as it is stored.
    FillVoiceList(
        m_voices, m_speech,
        [this] {
            // Position and name belong together: accept() takes both from the same entry of the
            // combo box.
            return StoredVoiceChoice{m_values.CurrentVoice, m_values.CurrentVoiceName};
        },
        [this](int position) { chooseVoice(position); });
}

void PreferencesDialog::chooseVoice(int position) {
    // QComboBox uses -1 for no current entry, and then there is no voice to set.
    if (position < 0)
        return;
    // Override cursors are stacked, so this one needs its matching restore below. The buttons are
    // off during the call so that the dialog cannot be confirmed or left halfway through a change
    // of voice.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QPushButton *b : {m_ok, m_font, m_cancel})
        b->setEnabled(false);
    // The combo box counts from 0 and the speech object from 1: the third entry, position 2, is
    // voice 3.
    m_speech.SetActiveVoice(position + 1);
    QApplication::restoreOverrideCursor();
    for (QPushButton *b : {m_ok, m_font, m_cancel})
        b->setEnabled(true);
}

// m_lastFont is where the next choice starts from, at first the design font in black. m_chosenFont
// is filled only by an actual choice, which is how accept() knows whether to touch the font
// settings. Leaving the chooser without a choice changes neither.
void PreferencesDialog::chooseFont() {
    if (const auto choice = m_fonts.Choose(this, m_lastFont)) {
        m_lastFont = *choice;
        m_chosenFont = *choice;
    }
}

// Moves the check box only; the timer itself follows when accept() hands the state to the host.
void PreferencesDialog::setTimerChecked(bool on) {
    m_timer->setChecked(on);
}

bool PreferencesDialog::timerChecked() const {
    return m_timer->isChecked();
}

void PreferencesDialog::accept() {
    m_values.StartMinimized = m_minimized->isChecked();
    // The timer goes through the host, unlike the other check boxes, whose states are written
    // straight to m_values.
    m_host.SetTimerFromPreferences(m_timer->isChecked());
    m_values.TimerMinutes = LeadingNumber(m_minutes->text());
    m_values.LaunchAtStartup = m_startup->isChecked();
    // Done at every Ok, not just when the box was changed, so the autostart entry is brought back
    // in line with the setting and with the program's present path.
    if (m_values.LaunchAtStartup) {
        // The entry starts the program that is running now: the stored folder may still be
        // the default, where the program is not.
        m_autostart.Enable(m_host.ProgramPath());
    } else {
        m_autostart.Disable();
    }
    m_values.UseVoice = m_useVoice->isChecked();
    m_values.WaitWhileFullScreen = m_waitFullScreen->isChecked();
    m_values.TimedAsNotification = m_notify->isChecked();
    // Nothing selected (no voices, or a stored voice beyond the list): the stored one stays.
    if (m_voices->currentIndex() >= 0) {
        // Stored as the combo box counts, from 0, and not as SetActiveVoice() does: the third
        // entry is stored as 2.
        m_values.CurrentVoice = qint16(m_voices->currentIndex());
        m_values.CurrentVoiceName = m_voices->currentText();
    }
    // Without a choice of font the stored font and colour stay exactly as they were.
    if (m_chosenFont) {
        const QFont &f = m_chosenFont->font;
        m_values.FontName = f.family();
        // Size and flags are kept as text. pointSizeF() preserves a size such as 10.5, which
        // pointSize() would round to a whole number.
        m_values.FontSize = NumberText(f.pointSizeF());
        m_values.FontBold = FlagText(f.bold());
        m_values.FontItalic = FlagText(f.italic());
        m_values.FontUnderLine = FlagText(f.underline());
        m_values.FontStrikethru = FlagText(f.strikeOut());
        m_values.ForeColor = ColorText(m_chosenFont->color);
        m_host.ApplyComplimentFont(*m_chosenFont);
    }
    // QDialog::accept() is not called, so neither accepted() nor finished() is emitted; the result
    // is set by hand and the host is told directly. Hiding comes first so that the main window can
    // take the focus from a dialog that is already gone from the screen.
    hide();
    setResult(QDialog::Accepted);
    // Comes after all the settings above are in m_values, so that the host finds the full set.
    m_host.KeepConfirmedChoices();
    m_host.FocusMainWindowIfShown();
}

// QDialog also sends the Escape key here. As QDialog::reject() is not called, rejected() is not
// emitted, and whoever needs to know has to listen for discarded().
void PreferencesDialog::reject() {
    hide();
    emit discarded();
}

} // namespace kudora
