// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaverSettings.h"

#include "NumberText.h"
#include "RecentCompliments.h"
#include "SettingsStore.h"

namespace kudora {

namespace {
const QString kApplication = QString::fromLatin1(SettingsStore::kApplication);
const QString kSaver = QStringLiteral("Saver");
} // namespace

const QList<SettingKey<SaverSettings>> &SaverSettingKeys() {
    using Key = SettingKey<SaverSettings>;
    // Loading and saving both go by this one table, so a setting added here is read and written
    // with no further code. The list is built at the first call and then shared, which keeps the
    // returned reference valid after the function returns.
    static const QList<Key> keys{
        {"OnTop", &SaverSettings::OnTop},
        {"BackColor", &SaverSettings::BackColor},
        {"ForeColor", &SaverSettings::ForeColor},
        {"FontName", &SaverSettings::FontName},
        {"FontSize", &SaverSettings::FontSize},
        {"FontBold", &SaverSettings::FontBold},
        {"FontItalic", &SaverSettings::FontItalic},
        {"SaverType", &SaverSettings::SaverType},
        {"Speed", &SaverSettings::Speed},
        {"Sex", &SaverSettings::Sex},
        {"Restriction", &SaverSettings::Restriction},
        {"RandomColors", &SaverSettings::RandomColors},
        {"TimerOn", &SaverSettings::TimerOn},
        {"Minutes", &SaverSettings::Minutes},
        {"UseVoice", &SaverSettings::UseVoice},
        {"CurrentVoice", &SaverSettings::CurrentVoice},
        {"CurrentVoiceName", &SaverSettings::CurrentVoiceName, Key::Form::TextWrittenIfSet},
    };
    return keys;
}

void LoadSaverSettings(const SettingsStore &store, RecentCompliments &memory,
                       SaverSettings &values) {
    // One read of "Startup" serves both the memory and AppPath below.
    const QHash<QString, QString> startup =
        store.ReadSection(kApplication, QStringLiteral("Startup"));
    memory.Load(startup);
    ReadSettingKeys(SaverSettingKeys(), store.ReadSection(kApplication, kSaver), values);
    // AppPath is outside the key table because it lives in "Startup", where the main program's
    // SaveSettings writes it; SaveSaverSettings leaves it alone. The fallback comes from a fresh
    // SaverSettings rather than from `values`, so a missing key resets an earlier path to the
    // default instead of keeping it.
    values.AppPath = startup.value(QStringLiteral("AppPath"), SaverSettings().AppPath);
}

void SaveSaverSettings(SettingsStore &store, const SaverSettings &values,
                       const QString &shownRestriction) {
    store.WriteSettings(kApplication, kSaver,
                        SettingKeyEntries(SaverSettingKeys(), values,
                                          {{QStringLiteral("Restriction"), shownRestriction}}));
}

} // namespace kudora
