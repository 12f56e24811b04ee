// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class QLocale;

namespace kudora {

// A voice as the matching sees it. Gender follows the voice-description convention:
// 0 neutral or unknown, 1 female, 2 male.
// `localeRank`: how well the voice fits the user's locale, lower is better (see LocaleRank).
struct VoiceInfo {
    QString name;
    int gender = 0;
    int localeRank = 0;
};

// A language a voice is made for, as a lower-case tag ("en-gb", "en"), with its priority:
// lower means the voice is a better choice for that tag.
struct VoiceLanguage {
    QString tag;
    int priority = 0;
};

// Lower is better: a voice for the locale's language and territory ("en-us" for en_US), best
// priority first; then one for its language ("en"), the language's main voice first; then the
// rest alike.
int LocaleRank(const QList<VoiceLanguage> &languages, const QLocale &locale);

// "Mfg=Microsoft;Gender=1" -> {"mfg": "Microsoft", "gender": "1"}; names fold to lower case.
QHash<QString, QString> ParseVoiceDescription(const QString &description);

// The number (1 to n) of the voice that best meets the description, 0 when there are no voices.
// "Gender" counts where a voice's gender is known; "Mfg" counts only where it names the engine,
// and then for every voice alike. Among voices that meet it equally well the best locale rank
// wins, then the first in the list.
int BestVoiceMatch(const QVector<VoiceInfo> &voices, const QString &engineName,
                   const QString &description);

} // namespace kudora
