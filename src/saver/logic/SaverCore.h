// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/RecentCompliments.h"
#include "settings/SaverSettings.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace kudora {

class ComplimentSession;
class Speech;
struct SaverServices;

// What the saver's windows share, without a widget of its own: the settings, read once per
// start; the database they lead to, opened once per start; the speech; and the memory of the
// compliments shown, with its save. The setup dialog and the saver window both use it and
// neither knows the other.
class SaverCore {
public:
    // Which speech engine the session starts.
    enum class Speaking {
        Always, // the setup dialog lists the voices whatever the settings say
        // A running saver: none when the settings say it never speaks. Starting one lists every
        // voice the speech service has (thousands with espeak-ng), seconds of work that a silent
        // saver would do at every start for nothing.
        AsTheSettingsSay,
        Never, // the preview picture
    };

    // Reads the settings.
    SaverCore(SaverServices &context, Speaking speaking);
    ~SaverCore();
    SaverCore(const SaverCore &) = delete;
    SaverCore &operator=(const SaverCore &) = delete;

    // Reads the settings and the memory afresh (the setup dialog's Preview, after it stored
    // them), laid over by the context's adjustment, and selects the start-up voice. The database
    // is opened again where the settings now lead, when it is next needed.
    void Load();

    SaverSettings &settings() { return m_settings; }
    const SaverSettings &settings() const { return m_settings; }
    RecentCompliments &memory() { return m_memory; }
    Speech &speech() const { return *m_speech; }

    // The database, opened at its first use after a load.
    ComplimentSession &compliments();
    // The choices of the type list, "No Restriction" first.
    QStringList RestrictionChoices();
    // The next compliment under the settings' gender and type, spoken when they say so; nothing
    // when the database cannot be used.
    std::optional<QString> PickAndSpeak();

    // Writes the settings, with the type the dialog's list shows. False when they could not be
    // written: storeFailure() then names the file and what is wrong.
    bool StoreSettings(const QString &shownRestriction);
    QString storeFailure() const;
    // Merges the compliments shown into the memory on disk.
    void SaveMemory();

    // How many times the settings were read and the database opened: once per start each.
    int settingsReads() const { return m_settingsReads; }
    int databaseOpens() const { return m_databaseOpens; }

private:
    void read();

    SaverServices &m_context;
    SaverSettings m_settings;
    RecentCompliments m_memory;
    std::unique_ptr<Speech> m_speech;
    std::unique_ptr<ComplimentSession> m_compliments;
    bool m_reopen = true; // the settings were read since the database was opened
    bool m_ownFaultSaid = false;
    int m_settingsReads = 0;
    int m_databaseOpens = 0;
};

} // namespace kudora
