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

void LoadSaverSettings(const SettingsStore &store, RecentCompliments &memory,
                       SaverSettings &values) {
    const QHash<QString, QString> startup =
        store.ReadSection(kApplication, QStringLiteral("Startup"));
    memory.Load(startup);
    const SaverSettings defaults;
    const QHash<QString, QString> saver = store.ReadSection(kApplication, kSaver);
    auto text = [&](const char *key, const QString &fallback) {
        return saver.value(QString::fromLatin1(key), fallback);
    };
    values.OnTop = text("OnTop", defaults.OnTop);
    values.BackColor = text("BackColor", defaults.BackColor);
    values.ForeColor = text("ForeColor", defaults.ForeColor);
    values.FontName = text("FontName", defaults.FontName);
    values.FontSize = text("FontSize", defaults.FontSize);
    values.FontBold = text("FontBold", defaults.FontBold);
    values.FontItalic = text("FontItalic", defaults.FontItalic);
    values.SaverType = text("SaverType", defaults.SaverType);
    values.Speed = text("Speed", defaults.Speed);
    values.Sex = text("Sex", defaults.Sex);
    values.RandomColors = ReadFlag(text("RandomColors", "False"), defaults.RandomColors);
    values.TimerOn = ReadFlag(text("TimerOn", "True"), defaults.TimerOn);
    values.Minutes = text("Minutes", defaults.Minutes);
    values.UseVoice = ReadFlag(text("UseVoice", "False"), defaults.UseVoice);
    values.CurrentVoice = ParseInt16(text("CurrentVoice", "6")).value_or(defaults.CurrentVoice);
    values.CurrentVoiceName = text("CurrentVoiceName", QString());
    values.Restriction = text("Restriction", defaults.Restriction);
    values.AppPath = startup.value(QStringLiteral("AppPath"), defaults.AppPath);
}

void SaveSaverSettings(SettingsStore &store, const SaverSettings &values,
                       const QString &shownRestriction) {
    SettingsStore::Entries entries;
    auto write = [&](const char *key, const QString &value) {
        entries.append({QString::fromLatin1(key), value});
    };
    write("OnTop", values.OnTop);
    write("BackColor", values.BackColor);
    write("ForeColor", values.ForeColor);
    write("FontName", values.FontName);
    write("FontSize", values.FontSize);
    write("FontBold", values.FontBold);
    write("FontItalic", values.FontItalic);
    write("SaverType", values.SaverType);
    write("Speed", values.Speed);
    write("Sex", values.Sex);
    write("Restriction", shownRestriction);
    write("RandomColors", FlagText(values.RandomColors));
    write("TimerOn", FlagText(values.TimerOn));
    write("Minutes", values.Minutes);
    write("UseVoice", FlagText(values.UseVoice));
    write("CurrentVoice", QString::number(values.CurrentVoice));
    if (!values.CurrentVoiceName.isEmpty())
        write("CurrentVoiceName", values.CurrentVoiceName);
    store.WriteSettings(kApplication, kSaver, entries);
}

} // namespace kudora
