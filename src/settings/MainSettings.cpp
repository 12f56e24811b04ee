// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/MainSettings.h"

#include "base/NumberText.h"
#include "compliments/RecentCompliments.h"
#include "settings/StoredMemory.h"
#include "store/SettingsStore.h"

namespace kudora {

namespace {

// Moves the main program's settings between their struct and the "Startup" section of the store.
// Loading and saving both walk one table of keys, so a key added there is read and written with no
// further code. Loading shares a single read of the section between the compliment memory and the
// table; saving hands the memory and the table's entries on together.
const QString kApplication = QString::fromLatin1(SettingsStore::kApplication);
const QString kSection = QStringLiteral("Startup");

using Key = SettingKey<MainSettings>;
using Form = Key::Form;

} // namespace

const QList<SettingKey<MainSettings>> &MainSettingKeys() {
    // The type of each member selects its conversion, and an unset Sex is written as empty text.
    // TextIfSet affects reading only: an empty FontSize is still written, but on loading it leaves
    // the value already held.
    static const QList<Key> keys{
        {"Sex", &MainSettings::Sex},
        {"Restriction", &MainSettings::Restriction, Form::TextIfSet},
        {"AppPath", &MainSettings::AppPath},
        {"ForeColor", &MainSettings::ForeColor, Form::TextIfSet},
        {"FontName", &MainSettings::FontName, Form::TextIfSet},
        {"FontSize", &MainSettings::FontSize, Form::TextIfSet},
        {"FontBold", &MainSettings::FontBold, Form::TextIfSet},
        {"FontItalic", &MainSettings::FontItalic, Form::TextIfSet},
        {"FontUnderLine", &MainSettings::FontUnderLine, Form::TextIfSet},
        {"FontStrikethru", &MainSettings::FontStrikethru, Form::TextIfSet},
        {"StartMinimized", &MainSettings::StartMinimized},
        {"TimerOn", &MainSettings::TimerOn},
        {"TimerMinutes", &MainSettings::TimerMinutes},
        {"Startup", &MainSettings::LaunchAtStartup},
        {"UseVoice", &MainSettings::UseVoice},
        {"CurrentVoice", &MainSettings::CurrentVoice},
        {"CurrentVoiceName", &MainSettings::CurrentVoiceName, Form::TextWrittenIfSet},
        {"WaitWhileFullScreen", &MainSettings::WaitWhileFullScreen},
        {"TimedAsNotification", &MainSettings::TimedAsNotification},
        // Written empty as well, so an ended pause does not come back at the next start.
        {"PausedUntil", &MainSettings::PausedUntil},
    };
    return keys;
}

void LoadSettings(const SettingsStore &store, RecentCompliments &memory, MainSettings &values) {
    const QHash<QString, QString> section = store.ReadSection(kApplication, kSection);
    memory.Load(section);
    ReadSettingKeys(MainSettingKeys(), section, values);
}

bool SaveSettings(SettingsStore &store, RecentCompliments &memory, const MainSettings &values,
                  const QString &programDir) {
    // The replacement is matched by key name, so "AppPath" here must equal the table's spelling;
    // otherwise the held path would be written.
    return SaveRecentCompliments(
        store, memory,
        SettingKeyEntries(MainSettingKeys(), values, {{QStringLiteral("AppPath"), programDir}}));
}

} // namespace kudora
