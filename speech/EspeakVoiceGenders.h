#pragma once

#include <QHash>
#include <QString>

namespace kudora {

// speech-dispatcher does not say whether a voice is female or male; espeak-ng's own voice
// variant files do. Names like "English (America)+Alicia" are looked up by their variant.
class EspeakVoiceGenders {
public:
    // Reads the variant files of the first espeak-ng data folder found (or `dataDir`).
    explicit EspeakVoiceGenders(const QString &dataDir = QString());

    // 1 female, 2 male, 0 unknown.
    int GenderOf(const QString &voiceName) const;

private:
    QHash<QString, int> m_byVariant; // lower-case variant name
};

} // namespace kudora
