// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/VoiceCatalogue.h"

#include <utility>

namespace kudora {

// Keeps the engine's voices in list order and converts names and stored positions into voice
// numbers, which start at 1. The constructor puts the first voice named `voiceInForce` in force,
// or leaves 0 when there is none, and SetActive moves it later. Find leaves the choice to
// BestVoiceMatch.
VoiceCatalogue::VoiceCatalogue(QVector<VoiceInfo> voices, QString locale, QString engineName,
                               const QString &voiceInForce)
    : m_voices(std::move(voices)), m_locale(std::move(locale)),
      m_engineName(std::move(engineName)) {
    for (int i = 0; i < m_voices.size(); ++i) {
        if (m_voices[i].name == voiceInForce) {
            m_active = i + 1;
            break;
        }
    }
}

QString VoiceCatalogue::Name(int number) const {
    return number >= 1 && number <= m_voices.size() ? m_voices[number - 1].name : QString();
}

int VoiceCatalogue::StoredVoice(qint16 position, const QString &name) const {
    if (!name.isEmpty()) {
        for (int i = 0; i < m_voices.size(); ++i) {
            if (m_voices[i].name == name)
                return i + 1;
        }
    }
    // Stored positions count from 0: with 5 voices, 4 gives voice 5, while 5 or -1 gives 0.
    return position >= 0 && position < m_voices.size() ? position + 1 : 0;
}

int VoiceCatalogue::Find(const QString &description) const {
    return BestVoiceMatch(m_voices, m_engineName, description);
}

void VoiceCatalogue::SetActive(int number) {
    if (number >= 1 && number <= m_voices.size())
        m_active = number;
}

} // namespace kudora
