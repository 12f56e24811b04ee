// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/VoiceMatch.h"

#include <QHash>
#include <QList>
#include <QString>

namespace kudora {

// What speech-dispatcher does not say about espeak-ng's voices and espeak-ng's own files do:
// whether a voice is female or male (its variant file: "English (America)+Alicia" is looked up
// by "Alicia"), and which languages and territories it is made for (its language file:
// "English (America)" is "en-us" first and "en" second).
class EspeakVoiceData {
public:
    // Reads the files of the first espeak-ng data folder found (or `dataDir`).
    explicit EspeakVoiceData(const QString &dataDir = QString());

    // 1 female, 2 male, 0 unknown.
    int GenderOf(const QString &voiceName) const;
    // The languages of the voice's language part (before any "+variant"); empty when unknown.
    QList<VoiceLanguage> LanguagesOf(const QString &voiceName) const;

private:
    void readVariants(const QString &folder);
    void readLanguages(const QString &folder);

    QHash<QString, int> m_byVariant;                       // lower-case variant name
    QHash<QString, QList<VoiceLanguage>> m_byLanguageName; // lower-case language voice name
};

} // namespace kudora
