// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SaverSettings.h"

#include "base/NumberText.h"
#include "compliments/RecentCompliments.h"
#include "store/SettingsStore.h"

namespace kudora {

namespace {

// Loads and stores the saver's settings, section "Saver". Most members go through a key table,
// while the style, the speed and the minutes are converted by hand because their fallbacks or
// types differ. Loading also takes the compliment memory and the program folder from "Startup",
// which saving leaves alone. Saving collects all texts by name and then writes them in the order
// of a separate name list, so a new key belongs in that list as well.
const QString kApplication = QString::fromLatin1(SettingsStore::kApplication);
const QString kSaver = QStringLiteral("Saver");
const QString kSaverType = QStringLiteral("SaverType");
const QString kSpeed = QStringLiteral("Speed");
const QString kMinutes = QStringLiteral("Minutes");

// The keys kept as text, flag or small number; the three typed ones are read and written below.
const QList<SettingKey<SaverSettings>> &textKeys() {
    using Key = SettingKey<SaverSettings>;
    // The order here does not reach the store, since saving passes these entries through a hash.
    static const QList<Key> keys{
        {"OnTop", &SaverSettings::OnTop},
        {"BackColor", &SaverSettings::BackColor},
        {"ForeColor", &SaverSettings::ForeColor},
        {"FontName", &SaverSettings::FontName},
        {"FontSize", &SaverSettings::FontSize},
        {"FontBold", &SaverSettings::FontBold},
        {"FontItalic", &SaverSettings::FontItalic},
        {"Sex", &SaverSettings::Sex},
        {"Restriction", &SaverSettings::Restriction},
        {"RandomColors", &SaverSettings::RandomColors},
        {"TimerOn", &SaverSettings::TimerOn},
        {"UseVoice", &SaverSettings::UseVoice},
        {"CurrentVoice", &SaverSettings::CurrentVoice},
        {"CurrentVoiceName", &SaverSettings::CurrentVoiceName, Key::Form::TextWrittenIfSet},
    };
    return keys;
}

} // namespace

double SaverSpeedFromText(const QString &text) {
    return StrictNumber(text).value_or(SaverSettings::kDefaultSpeed);
}

// The fallback is 1, not kDefaultMinutes: a stored "abc" gives 1, while a missing key gives 10
// because LoadSaverSettings does not call this for it.
double SaverMinutesFromText(const QString &text) {
    return StrictNumber(text).value_or(1);
}

// These are the table's 14 keys plus "SaverType", "Speed" and "Minutes". A key in the table but
// not here is read, yet never written.
const QStringList &SaverSettingKeyNames() {
    static const QStringList names{
        "OnTop",      "BackColor", "ForeColor", "FontName",     "FontSize",         "FontBold",
        "FontItalic", "SaverType", "Speed",     "Sex",          "Restriction",      "RandomColors",
        "TimerOn",    "Minutes",   "UseVoice",  "CurrentVoice", "CurrentVoiceName",
    };
    return names;
}

void LoadSaverSettings(const SettingsStore &store, RecentCompliments &memory,
                       SaverSettings &values) {
    const QHash<QString, QString> startup =
        store.ReadSection(kApplication, QStringLiteral("Startup"));
    memory.Load(startup);
    const QHash<QString, QString> saver = store.ReadSection(kApplication, kSaver);
    ReadSettingKeys(textKeys(), saver, values);
    const SaverSettings defaults;
    // A missing key takes the default's own name and converts back to it; an unknown name such as
    // "bounce" in lower case yields nothing and falls to the same default.
    values.SaverType =
        SaverStyleFromText(saver.value(kSaverType, SaverStyleText(defaults.SaverType)))
            .value_or(defaults.SaverType);
    values.Speed =
        saver.contains(kSpeed) ? SaverSpeedFromText(saver.value(kSpeed)) : defaults.Speed;
    values.Minutes =
        saver.contains(kMinutes) ? SaverMinutesFromText(saver.value(kMinutes)) : defaults.Minutes;
    // The default serves only a missing key; an "AppPath" stored empty stays empty.
    values.AppPath = startup.value(QStringLiteral("AppPath"), defaults.AppPath);
}

bool SaveSaverSettings(SettingsStore &store, const SaverSettings &values,
                       const QString &shownRestriction) {
    QHash<QString, QString> texts;
    // The shown restriction takes the place of values.Restriction, which is not written.
    for (const auto &[name, text] :
         SettingKeyEntries(textKeys(), values, {{QStringLiteral("Restriction"), shownRestriction}}))
        texts.insert(name, text);
    texts.insert(kSaverType, SaverStyleText(values.SaverType));
    texts.insert(kSpeed, NumberText(values.Speed));
    texts.insert(kMinutes, NumberText(values.Minutes));
    // In the order of the names; a key the table leaves out (an unset voice name) stays out.
    SettingsStore::Entries entries;
    // The hash has no order of its own, so this walk supplies it.
    for (const QString &name : SaverSettingKeyNames()) {
        if (texts.contains(name))
            entries.append({name, texts.value(name)});
    }
    return store.WriteSettings(kApplication, kSaver, entries);
}

} // namespace kudora
