/*
 * Picks a voice number for a textual voice description. The description is split into named
 * attributes, from which the gender and the maker are scored against each voice in turn. The
 * highest score wins.
 */
#include "VoiceMatch.h"

#include <QStringList>

namespace kudora {

QHash<QString, QString> ParseVoiceDescription(const QString &description) {
    QHash<QString, QString> attributes;
    for (const QString &pair : description.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        // Drops a pair without "=" or with nothing before it. Only the first "=" divides, so
        // "a=b=c" gives "a" the value "b=c"; a repeated name keeps its last value.
        if (eq <= 0)
            continue;
        attributes.insert(pair.left(eq).trimmed().toLower(), pair.mid(eq + 1).trimmed());
    }
    return attributes;
}

int BestVoiceMatch(const QVector<VoiceInfo> &voices, const QString &engineName,
                   const QString &description) {
    if (voices.isEmpty())
        return 0;
    const auto wanted = ParseVoiceDescription(description);
    bool genderOk = false;
    const int gender = wanted.value(QStringLiteral("gender")).toInt(&genderOk);
    const QString maker = wanted.value(QStringLiteral("mfg"));
    const int makerScore =
        !maker.isEmpty() && engineName.contains(maker, Qt::CaseInsensitive) ? 1 : 0;

    int best = 1;
    int bestScore = -1;
    for (int i = 0; i < voices.size(); ++i) {
        int score = makerScore;
        if (genderOk && gender != 0 && voices[i].gender == gender)
            score += 2;
        // Only a higher score replaces the best, so the first of equals stays: genders 2, 1, 1
        // with "Gender=1" score 0, 2, 2 and give voice 2.
        if (score > bestScore) {
            bestScore = score;
            best = i + 1;
        }
    }
    return best;
}

} // namespace kudora
