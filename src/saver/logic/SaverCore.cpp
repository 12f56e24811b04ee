// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/logic/SaverCore.h"

#include "compliments/ComplimentSession.h"
#include "compliments/DatabaseLocator.h"
#include "saver/logic/SaverServices.h"
#include "speech/Speech.h"

#include <cstdio>

namespace kudora {

namespace {

// An empty name leaves the choice of engine to Speech. Always ignores the UseVoice setting, Never
// yields "none" whatever it says.
QString engineFor(SaverCore::Speaking speaking, const SaverSettings &settings) {
    switch (speaking) {
    case SaverCore::Speaking::Always:
        return QString();
    case SaverCore::Speaking::AsTheSettingsSay:
        return settings.UseVoice ? QString() : QStringLiteral("none");
    case SaverCore::Speaking::Never:
        break;
    }
    return QStringLiteral("none");
}

} // namespace

SaverCore::SaverCore(SaverServices &context, Speaking speaking) : m_context(context) {
    // Must come first, because the engine is chosen from the settings it loads.
    read();
    m_speech = std::make_unique<Speech>(nullptr, engineFor(speaking, m_settings));
    m_speech->SelectStartupVoice();
}

SaverCore::~SaverCore() = default;

void SaverCore::read() {
    LoadSaverSettings(m_context.store, m_memory, m_settings);
    // Applied after every load, so the adjustments win over the stored values and survive a
    // re-read.
    if (m_context.adjust)
        m_context.adjust(m_settings);
    // AppPath may have changed, so the database is chosen afresh, but only when compliments() is
    // next called.
    m_reopen = true;
    ++m_settingsReads;
}

// Keeps the Speech object made by the constructor: a changed UseVoice does not pick another
// engine, it only decides whether PickAndSpeak() speaks.
void SaverCore::Load() {
    read();
    m_speech->SelectStartupVoice();
}

// Opens the database on first use and after each read of the settings. The reference holds only
// until the next reopening, so callers should not keep it across Load().
ComplimentSession &SaverCore::compliments() {
    if (m_reopen || !m_compliments) {
        const DatabaseLocator::Choice choice = DatabaseLocator::ChooseDatabase(
            DatabaseLocator::SaverCandidates(m_context.ownDir, m_settings.AppPath,
                                             m_context.workingDir, m_context.programDir,
                                             m_context.dataDir),
            m_context.language, m_context.ownDir);
        // Once a process: the preview opens the database again at every change of the setup.
        if (!choice.ownFault.isEmpty() && !m_ownFaultSaid) {
            std::fprintf(stderr, "kudora-saver: %s\n", qPrintable(choice.ownFault));
            m_ownFaultSaid = true;
        }
        const QString &path = choice.path;
        // The old session is destroyed before the new one is built, so two never share m_memory at
        // the same time.
        m_compliments.reset();
        m_compliments = std::make_unique<ComplimentSession>(path, ComplimentPicker::Variant::Saver,
                                                            m_memory, m_context.random);
        m_reopen = false;
        ++m_databaseOpens;
    }
    return *m_compliments;
}

QStringList SaverCore::RestrictionChoices() {
    return compliments().RestrictionChoices();
}

// Empty only when no database could be opened; the text is returned whether or not it is spoken.
std::optional<QString> SaverCore::PickAndSpeak() {
    ComplimentSession &compliments = this->compliments();
    if (!compliments.isOpen())
        return std::nullopt;
    // The saver shows the compliment the pick ended on, found or not.
    const QString text = compliments.Tell(m_settings.Sex, m_settings.Restriction).text;
    if (m_settings.UseVoice) {
        // Set before every utterance, so a voice changed in the settings is used from the next
        // compliment on.
        m_speech->SetStoredVoice(m_settings.CurrentVoice, m_settings.CurrentVoiceName);
        m_speech->SpeakText(text);
    }
    return text;
}

bool SaverCore::StoreSettings(const QString &shownRestriction) {
    return SaveSaverSettings(m_context.store, m_settings, shownRestriction);
}

QString SaverCore::storeFailure() const {
    return m_context.store.LastError();
}

// StoreSettings() does not write m_memory, so it has to be saved by this separate call.
void SaverCore::SaveMemory() {
    m_memory.Save(m_context.store);
}

} // namespace kudora
