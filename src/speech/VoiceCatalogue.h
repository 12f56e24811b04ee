// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/VoiceMatch.h"

#include <QString>
#include <QVector>

namespace kudora {

// The voices the engine offered, numbered 1 to n in its list's order, and the one in force.
// Numbers outside 1..n mean no voice.
class VoiceCatalogue {
public:
    VoiceCatalogue() = default;
    // `voiceInForce`: the name of the engine's current voice, in force here too where the list
    // has it. `engineName` takes part in matching descriptions (see BestVoiceMatch).
    VoiceCatalogue(QVector<VoiceInfo> voices, QString locale, QString engineName,
                   const QString &voiceInForce);

    int Count() const { return int(m_voices.size()); }
    bool isEmpty() const { return m_voices.isEmpty(); }
    QString Name(int number) const; // empty outside 1..n
    QString locale() const { return m_locale; }

    // The voice a stored choice means: the voice of that name where the list has one (the
    // list's order changes with the language and the voices installed), else position + 1
    // where that is in the list, else 0.
    int StoredVoice(qint16 position, const QString &name) const;
    // The number of the voice that best meets a description ("Gender=1"), 0
    // when there are no voices.
    int Find(const QString &description) const;

    int Active() const { return m_active; } // 0 when none
    // Makes voice `number` the one in force; any other number changes nothing.
    void SetActive(int number);

private:
    QVector<VoiceInfo> m_voices;
    QString m_locale;
    QString m_engineName;
    int m_active = 0;
};

} // namespace kudora
