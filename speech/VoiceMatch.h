#pragma once

#include <QHash>
#include <QString>
#include <QVector>

namespace kudora {

// A voice as the matching sees it. Gender follows the voice-description convention:
// 0 neutral or unknown, 1 female, 2 male.
struct VoiceInfo {
    QString name;
    int gender = 0;
};

// "Mfg=Microsoft;Gender=1" -> {"mfg": "Microsoft", "gender": "1"}; names fold to lower case.
QHash<QString, QString> ParseVoiceDescription(const QString &description);

// The number (1 to n) of the voice that best meets the description, 1 when none meets it better
// than another, 0 when there are no voices. "Gender" counts where a voice's gender is known;
// "Mfg" counts only where it names the engine, and then for every voice alike.
int BestVoiceMatch(const QVector<VoiceInfo> &voices, const QString &engineName,
                   const QString &description);

} // namespace kudora
