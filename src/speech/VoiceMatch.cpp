// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/VoiceMatch.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace kudora {

// Scores voices against a description and a locale. BestVoiceMatch reads the wanted gender and
// maker out of ParseVoiceDescription's lower-cased names. LocaleRank's result reaches it through
// each voice's `localeRank`, which only settles ties between equal scores.
QHash<QString, QString> ParseVoiceDescription(const QString &description) {
    QHash<QString, QString> attributes;
    for (const QString &pair : description.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        // A pair without '=' or with nothing before it is skipped; for a repeated name the last
        // value stays.
        if (eq <= 0)
            continue;
        attributes.insert(pair.left(eq).trimmed().toLower(), pair.mid(eq + 1).trimmed());
    }
    return attributes;
}

int LocaleRank(const QList<VoiceLanguage> &languages, const QLocale &locale) {
    const QString language = QLocale::languageToCode(locale.language()).toLower();
    const QString territory = QLocale::territoryToCode(locale.territory()).toLower();
    const QString both = language + u'-' + territory;
    constexpr int kLanguageOnly = 100;
    constexpr int kOther = 200;
    int rank = kOther;
    for (const VoiceLanguage &l : languages) {
        // Priorities are held to 0..99 so that the worst territory match (99) still beats the best
        // language match (100).
        const int priority = std::clamp(l.priority, 0, kLanguageOnly - 1);
        if (!territory.isEmpty() && l.tag == both)
            rank = std::min(rank, priority);
        else if (l.tag == language)
            rank = std::min(rank, kLanguageOnly + priority);
    }
    return rank;
}

int BestVoiceMatch(const QVector<VoiceInfo> &voices, const QString &engineName,
                   const QString &description) {
    if (voices.isEmpty())
        return 0;
    const auto wanted = ParseVoiceDescription(description);
    bool genderOk = false;
    const int gender = wanted.value(QStringLiteral("gender")).toInt(&genderOk);
    const QString maker = wanted.value(QStringLiteral("mfg"));
    // The same for every voice, so it never changes their order.
    const int makerScore =
        !maker.isEmpty() && engineName.contains(maker, Qt::CaseInsensitive) ? 1 : 0;

    int best = 1;
    int bestScore = -1;
    int bestRank = std::numeric_limits<int>::max();
    for (int i = 0; i < voices.size(); ++i) {
        int score = makerScore;
        // A wanted gender of 0 matches nobody, or voices of unknown gender would score.
        if (genderOk && gender != 0 && voices[i].gender == gender)
            score += 2;
        // With "Gender=1" and voices of gender/rank 2/0, 1/102 and 1/5, the scores are 0, 2, 2 and
        // voice 3 wins.
        if (score > bestScore || (score == bestScore && voices[i].localeRank < bestRank)) {
            bestScore = score;
            bestRank = voices[i].localeRank;
            best = i + 1;
        }
    }
    return best;
}

} // namespace kudora
