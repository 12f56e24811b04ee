// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingKeys.h"

#include <QString>

namespace kudora {

class RecentCompliments;
class SettingsStore;

// The saver's choices, section "Saver", plus the main program's folder from "Startup".
struct SaverSettings {
    static constexpr auto kDefaultAppPath = "C:\\program files\\kudora";

    QString OnTop = QStringLiteral("0");
    QString BackColor = QStringLiteral("0");
    QString ForeColor = QStringLiteral("255");
    QString FontName = QStringLiteral("Arial");
    QString FontSize = QStringLiteral("12");
    QString FontBold = QStringLiteral("False");
    QString FontItalic = QStringLiteral("False");
    QString SaverType = QStringLiteral("Bounce");
    QString Speed = QStringLiteral("20");
    QString Sex = QStringLiteral("B");
    QString Restriction = QStringLiteral("No Restriction");
    bool RandomColors = false;
    bool TimerOn = true;
    QString Minutes = QStringLiteral("10");
    bool UseVoice = false;
    qint16 CurrentVoice = 6;
    // The same voice by name: positions change when the voice list does.
    QString CurrentVoiceName;
    QString AppPath = QString::fromLatin1(kDefaultAppPath);

    // Only "1" puts the saver over a picture of the desktop.
    bool overDesktop() const { return OnTop == QLatin1String("1"); }
};

// The keys of "Saver", in the order they are written.
const QList<SettingKey<SaverSettings>> &SaverSettingKeys();

// Reads the memory from "Startup", every key of "Saver", then "AppPath". Every call reads the
// store afresh; a key that cannot be converted keeps its default. The caller selects the
// start-up voice.
void LoadSaverSettings(const SettingsStore &store, RecentCompliments &memory,
                       SaverSettings &values);

// Writes the keys of "Saver". "Restriction" is the text the type list shows now.
void SaveSaverSettings(SettingsStore &store, const SaverSettings &values,
                       const QString &shownRestriction);

} // namespace kudora
