// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingKeys.h"

#include <QString>

namespace kudora {

class RecentCompliments;
class SettingsStore;

// The main program's choices, section "Startup". Texts hold the stored form; flags and the
// voice are converted when read.
struct MainSettings {
    static constexpr auto kDefaultAppPath = "c:\\program files\\kudora";

    // None until the user chooses, or the first compliment is picked for either.
    std::optional<Gender> Sex;
    QString Restriction;
    QString ForeColor;
    QString FontName;
    QString FontSize;
    QString FontBold;
    QString FontItalic;
    QString FontUnderLine;
    QString FontStrikethru;
    bool StartMinimized = false;
    bool TimerOn = false;
    // A stored text that is no plain number counts as 10.
    double TimerMinutes = 10;
    bool LaunchAtStartup = false;
    QString AppPath = QString::fromLatin1(kDefaultAppPath);
    bool UseVoice = true;
    qint16 CurrentVoice = 0;
    // The same voice by name: positions change when the voice list does.
    QString CurrentVoiceName;
    // Choices for quiet times, all off unless the user turns them on.
    bool WaitWhileFullScreen = false;
    bool TimedAsNotification = false;
    // The end of a pause of the timer, ISO 8601 local time; empty when not paused.
    QString PausedUntil;
};

// The keys of "Startup", in the order they are written; the memory's keys come before them.
const QList<SettingKey<MainSettings>> &MainSettingKeys();

// Reads the memory, then every key of "Startup". The text keys replace a value only when they
// hold text; a value that cannot be converted keeps the key's default. The caller then puts
// the restriction into its list and selects the start-up voice.
void LoadSettings(const SettingsStore &store, RecentCompliments &memory, MainSettings &values);

// Writes the memory (merged with the other program's picks) and the whole section. "AppPath" is
// `programDir`, the folder of the running executable, not the value held. False when any of it
// could not be written.
bool SaveSettings(SettingsStore &store, RecentCompliments &memory, const MainSettings &values,
                  const QString &programDir);

} // namespace kudora
