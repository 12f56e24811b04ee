#include "MainSettings.h"

#include "NumberText.h"
#include "RecentCompliments.h"
#include "SettingsStore.h"

namespace kudora {

namespace {

const QString kSection = QStringLiteral("Startup");

class Section {
public:
    explicit Section(const SettingsStore &store) : m_store(store) {}
    QString text(const char *key, const QString &fallback = QString()) const {
        return m_store.ReadSetting(QString::fromLatin1(SettingsStore::kApplication), kSection,
                                   QString::fromLatin1(key), fallback);
    }
    // Only a non-empty stored text replaces the value.
    void replaceIfSet(const char *key, QString &value) const {
        const QString stored = text(key);
        if (!stored.isEmpty())
            value = stored;
    }

private:
    const SettingsStore &m_store;
};

class Writer {
public:
    explicit Writer(SettingsStore &store) : m_store(store) {}
    void operator()(const char *key, const QString &value) {
        m_ok = m_store.WriteSetting(QString::fromLatin1(SettingsStore::kApplication), kSection,
                                    QString::fromLatin1(key), value) &&
               m_ok;
    }
    bool ok() const { return m_ok; }

private:
    SettingsStore &m_store;
    bool m_ok = true;
};

} // namespace

void LoadSettings(const SettingsStore &store, RecentCompliments &memory, MainSettings &values) {
    memory.Load(store);
    const Section section(store);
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
    values.TimerMinutes = section.text("TimerMinutes", "10");
    values.LaunchAtStartup = ReadFlag(section.text("Startup", "False"), false);
    values.AppPath = section.text("AppPath", QString::fromLatin1(MainSettings::kDefaultAppPath));
    values.UseVoice = ReadFlag(section.text("UseVoice", "True"), true);
    values.CurrentVoice = ParseInt16(section.text("CurrentVoice", "0")).value_or(0);
}

bool SaveSettings(SettingsStore &store, const RecentCompliments &memory, const MainSettings &values,
                  const QString &programDir) {
    const bool memorySaved = memory.Save(store);
    Writer write(store);
    write("Sex", values.Sex);
    write("Restriction", values.Restriction);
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
    write("Startup", FlagText(values.LaunchAtStartup));
    write("UseVoice", FlagText(values.UseVoice));
    write("CurrentVoice", QString::number(values.CurrentVoice));
    return memorySaved && write.ok();
}

} // namespace kudora
