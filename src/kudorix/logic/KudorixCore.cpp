// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/KudorixCore.h"

#include "kudorix/logic/KudorixOptions.h"
#include "speech/Speech.h"

namespace kudora {

KudorixCore::KudorixCore(const KudorixOptions &options, RandomSource &random)
    : m_programDir(options.programDir), m_random(random), m_databasePath(options.databasePath),
      m_session(std::make_unique<ComplimentSession>(
          options.databasePath, ComplimentPicker::Variant::MainProgram, m_memory, random)) {
    LoadSettings(m_store, m_memory, m_values);
    m_speech = std::make_unique<Speech>(nullptr, options.speechEngine);
    m_speech->SelectStartupVoice();
    // The stored voice replaces it at once, queued with it until the engine has started and
    // answered (a start minimised with nothing to say never starts it): the voice list selects
    // it only when the voices are known, after the first compliment has been queued with the
    // start-up voice.
    m_speech->SetStoredVoice(m_values.CurrentVoice, m_values.CurrentVoiceName);
}

KudorixCore::~KudorixCore() = default;

PickResult KudorixCore::Tell(const QString &typeName) {
    if (!m_values.Sex)
        m_values.Sex = Gender::Either;
    return m_session->Tell(*m_values.Sex, typeName);
}

void KudorixCore::OpenDatabase(const QString &path, PickerView *view) {
    auto session = std::make_unique<ComplimentSession>(path, ComplimentPicker::Variant::MainProgram,
                                                       m_memory, m_random, view);
    m_session->SetView(nullptr);
    m_session = std::move(session);
    m_databasePath = path;
}

bool KudorixCore::Save(const QString &pausedUntil) {
    m_values.PausedUntil = pausedUntil;
    if (SaveSettings(m_store, m_memory, m_values, m_programDir)) {
        m_saveFailure.clear();
        return true;
    }
    // The store names the file and what is wrong with it (a full disk, a folder in its place).
    m_saveFailure = m_store.LastError();
    return false;
}

} // namespace kudora
