// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainSettings.h"

#include "NumberText.h"
#include "RecentCompliments.h"
#include "SettingsStore.h"

namespace kudora {

namespace {

const QString kSection = QStringLiteral("Startup");

// The section read once; every key is looked up in it.
class Section {
public:
    // One ReadSection call fills the hash, so all lookups see the same state of the store even if
    // another program writes in between.
    explicit Section(const SettingsStore &store)
        : m_values(store.ReadSection(QString::fromLatin1(SettingsStore::kApplication), kSection)) {}
    const QHash<QString, QString> &values() const { return m_values; }
    QString text(const char *key, const QString &fallback = QString()) const {
        return m_values.value(QString::fromLatin1(key), fallback);
    }
    // Only a non-empty stored text replaces the value.
    void replaceIfSet(const char *key, QString &value) const {
        // A missing key and a stored empty text both give an empty string here, so either one
        // leaves the caller's value alone.
        const QString stored = text(key);
        if (!stored.isEmpty())
            value = stored;
    }

private:
    QHash<QString, QString> m_values;
};

// Gathers the section, to be written in one go.
class Writer {
public:
    // Starts from entries gathered elsewhere, so the memory's keys and the settings appended after
    // them go out in the same write.
    explicit Writer(SettingsStore::Entries entries) : m_entries(std::move(entries)) {}
    void operator()(const char *key, const QString &value) {
        m_entries.append({QString::fromLatin1(key), value});
    }
    bool writeTo(SettingsStore &store) const {
        return store.WriteSettings(QString::fromLatin1(SettingsStore::kApplication), kSection,
                                   m_entries);
    }

private:
    SettingsStore::Entries m_entries;
};

} // namespace

// Two kinds of key are read. From "Sex" to "FontStrikethru", a missing or empty text keeps what
// `values` already holds, so its initial values act as the defaults. From "StartMinimized" on, the
// field is overwritten on each load, and a missing key resets it to the default named in the call,
// even when `values` held something else.
void LoadSettings(const SettingsStore &store, RecentCompliments &memory, MainSettings &values) {
    const Section section(store);
    memory.Load(section.values());
    section.replaceIfSet("Sex", values.Sex);
    section.replaceIfSet("Restriction", values.Restriction);
    section.replaceIfSet("ForeColor", values.ForeColor);
    section.replaceIfSet("FontName", values.FontName);
    section.replaceIfSet("FontSize", values.FontSize);
    section.replaceIfSet("FontBold", values.FontBold);
    section.replaceIfSet("FontItalic", values.FontItalic);
    section.replaceIfSet("FontUnderLine", values.FontUnderLine);
    section.replaceIfSet("FontStrikethru", values.FontStrikethru);
    values.StartMinimized = ReadFlag(section.text("StartMinimized", "False"), false);
    values.TimerOn = ReadFlag(section.text("TimerOn", "False"), false);
    // The default stands in for a missing key only: a stored empty text is passed on as empty,
    // unlike with replaceIfSet.
    values.TimerMinutes = section.text("TimerMinutes", "10");
    values.LaunchAtStartup = ReadFlag(section.text("Startup", "False"), false);
    values.AppPath = section.text("AppPath", QString::fromLatin1(MainSettings::kDefaultAppPath));
    values.UseVoice = ReadFlag(section.text("UseVoice", "True"), true);
    // Text that ParseInt16 cannot convert gives 0, the same number as a missing key.
    values.CurrentVoice = ParseInt16(section.text("CurrentVoice", "0")).value_or(0);
    values.CurrentVoiceName = section.text("CurrentVoiceName");
    values.WaitWhileFullScreen = ReadFlag(section.text("WaitWhileFullScreen", "False"), false);
    values.TimedAsNotification = ReadFlag(section.text("TimedAsNotification", "False"), false);
    values.PausedUntil = section.text("PausedUntil");
}

bool SaveSettings(SettingsStore &store, const RecentCompliments &memory, const MainSettings &values,
                  const QString &programDir) {
    Writer write(memory.Entries());
    write("Sex", values.Sex);
    write("Restriction", values.Restriction);
    // The folder passed in is stored, not values.AppPath, so a path loaded earlier is replaced at
    // each save. LoadSaverSettings reads this key too.
    write("AppPath", programDir);
    write("ForeColor", values.ForeColor);
    write("FontName", values.FontName);
    write("FontSize", values.FontSize);
    write("FontBold", values.FontBold);
    write("FontItalic", values.FontItalic);
    write("FontUnderLine", values.FontUnderLine);
    write("FontStrikethru", values.FontStrikethru);
    write("StartMinimized", FlagText(values.StartMinimized));
    write("TimerOn", FlagText(values.TimerOn));
    write("TimerMinutes", values.TimerMinutes);
    // Key and section share a word here: LaunchAtStartup ends up at "Startup/Startup".
    write("Startup", FlagText(values.LaunchAtStartup));
    write("UseVoice", FlagText(values.UseVoice));
    write("CurrentVoice", QString::number(values.CurrentVoice));
    // Skipping an empty name leaves a name stored earlier in place, since the store's write
    // changes only the keys it is given.
    if (!values.CurrentVoiceName.isEmpty())
        write("CurrentVoiceName", values.CurrentVoiceName);
    write("WaitWhileFullScreen", FlagText(values.WaitWhileFullScreen));
    write("TimedAsNotification", FlagText(values.TimedAsNotification));
    // Written empty as well, so an ended pause does not come back at the next start.
    write("PausedUntil", values.PausedUntil);
    return write.writeTo(store);
}

} // namespace kudora
