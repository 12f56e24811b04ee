// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Design.h"
#include "settings/SaverStyles.h"
#include "settings/SettingKeys.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kudora {

class RecentCompliments;
class SettingsStore;

// The saver's choices, section "Saver", plus the main program's folder from "Startup". The
// style, the speed and the minutes are converted when read; other texts hold the stored form.
struct SaverSettings {
    static constexpr auto kDefaultAppPath = "C:\\program files\\kudora";
    static constexpr double kDefaultSpeed = 20;
    static constexpr double kDefaultMinutes = 10;

    QString OnTop = QStringLiteral("0");
    QString BackColor = QStringLiteral("0");
    QString ForeColor = QStringLiteral("255");
    QString FontName = QString::fromLatin1(kDesignFontFamily);
    QString FontSize = QStringLiteral("12");
    QString FontBold = QStringLiteral("False");
    QString FontItalic = QStringLiteral("False");
    SaverStyle SaverType = kDefaultSaverStyle;
    // Twips per tick of "Bounce" and "Scroll"; "Appear" waits (100 - Speed) tenths of a second.
    double Speed = kDefaultSpeed;
    Gender Sex = Gender::Either;
    QString Restriction = QStringLiteral("No Restriction");
    bool RandomColors = false;
    bool TimerOn = true;
    // A new compliment once this many minutes have passed; 1 or less: every minute.
    double Minutes = kDefaultMinutes;
    bool UseVoice = false;
    qint16 CurrentVoice = 6;
    // The same voice by name: positions change when the voice list does.
    QString CurrentVoiceName;
    QString AppPath = QString::fromLatin1(kDefaultAppPath);

    // Only "1" puts the saver over a picture of the desktop.
    bool overDesktop() const { return OnTop == QLatin1String("1"); }
};

// A speed that is no plain number is the default speed.
double SaverSpeedFromText(const QString &text);
// Minutes that are no plain number change the compliment every minute.
double SaverMinutesFromText(const QString &text);

// The keys of "Saver", in the order they are written.
const QStringList &SaverSettingKeyNames();

// Reads the memory from "Startup", every key of "Saver", then "AppPath". Every call reads the
// store afresh; a key that is missing keeps its default, and so does one that cannot be
// converted (except "Minutes", see above). The caller selects the start-up voice.
void LoadSaverSettings(const SettingsStore &store, RecentCompliments &memory,
                       SaverSettings &values);

// Writes the keys of "Saver". "Restriction" is the text the type list shows now. False when
// the store could not be written; its LastError() says why.
bool SaveSaverSettings(SettingsStore &store, const SaverSettings &values,
                       const QString &shownRestriction);

} // namespace kudora
