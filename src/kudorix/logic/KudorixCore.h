// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/ComplimentSession.h"
#include "compliments/RecentCompliments.h"
#include "settings/MainSettings.h"
#include "store/SettingsStore.h"

#include <memory>

namespace kudora {

class PickerView;
class RandomSource;
class Speech;
struct KudorixOptions;

// The main program without its windows: the stored settings, the memory of the last
// compliments, the compliments themselves and the voice. Made before any window; the windows
// show and change what it holds.
class KudorixCore {
public:
    // Reads the settings and the memory, opens the database and chooses the start-up voice,
    // then the stored one: kept until the speech engine is first needed, and it starts then.
    KudorixCore(const KudorixOptions &options, RandomSource &random);
    ~KudorixCore();

    MainSettings &settings() { return m_values; }
    const RecentCompliments &memory() const { return m_memory; }
    SettingsStore &store() { return m_store; }
    ComplimentSession &session() { return *m_session; }
    // The database the window reads now: where it started, or where it was opened since.
    const QString &databasePath() const { return m_databasePath; }
    // Opens the database at `path` in place of the one read so far (the user's own, after a
    // change), its picks shown in `view`.
    void OpenDatabase(const QString &path, PickerView *view);
    Speech &speech() const { return *m_speech; }

    // A compliment for the chosen gender and the type named; the first pick stores "B" where
    // no gender was chosen yet.
    PickResult Tell(const QString &typeName);

    // Writes the settings, the memory and `pausedUntil` (the timer's pause, stored form).
    // False when any of it could not be written; saveFailure() then says why, naming the file.
    bool Save(const QString &pausedUntil);
    QString saveFailure() const { return m_saveFailure; }

private:
    QString m_programDir;
    SettingsStore m_store;
    MainSettings m_values;
    RecentCompliments m_memory;
    RandomSource &m_random;
    QString m_databasePath;
    std::unique_ptr<ComplimentSession> m_session;
    std::unique_ptr<Speech> m_speech;
    QString m_saveFailure;
};

} // namespace kudora
