/*
 * Reads espeak-ng's voice variant files once, at construction, into a table from variant name to
 * gender, and answers lookups from that table without going back to the disk. The data folder is
 * the one given or the first candidate that fits, with the environment's choice tried first. Names
 * are lower-cased both when stored and when looked up. With no folder found the table stays empty
 * and GenderOf returns 0.
 */
#include "EspeakVoiceGenders.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace kudora {

namespace {

QString findDataDir() {
    QStringList candidates;
    const QString env = qEnvironmentVariable("ESPEAK_DATA_PATH");
    if (!env.isEmpty())
        candidates << env + QStringLiteral("/espeak-ng-data");
    for (const QString &arch : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs))
        candidates << QStringLiteral("/usr/lib/%1/espeak-ng-data").arg(arch);
    candidates << QStringLiteral("/usr/lib/espeak-ng-data")
               << QStringLiteral("/usr/share/espeak-ng-data");
    for (const QString &dir : candidates) {
        // A data folder without the variant subfolder is passed over, so a later candidate can
        // still be used.
        if (QDir(dir + QStringLiteral("/voices/!v")).exists())
            return dir;
    }
    return {};
}

} // namespace

EspeakVoiceGenders::EspeakVoiceGenders(const QString &dataDir) {
    const QString root = dataDir.isEmpty() ? findDataDir() : dataDir;
    if (root.isEmpty())
        return;
    QDir variants(root + QStringLiteral("/voices/!v"));
    for (const QString &file : variants.entryList(QDir::Files)) {
        QFile f(variants.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString name = file;
        int gender = 0;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList words = in.readLine().simplified().split(u' ');
            if (words.size() >= 2 && words[0] == QLatin1String("name"))
                name = words[1];
            else if (words.size() >= 2 && words[0] == QLatin1String("gender"))
                gender = words[1].compare(u"female", Qt::CaseInsensitive) == 0 ? 1
                         : words[1].compare(u"male", Qt::CaseInsensitive) == 0 ? 2
                                                                               : 0;
        }
        // Stored under both the declared name and the file name, so either spelling is found: a
        // file "f1" with the lines "name Annie" and "gender female" gives annie = 1 and f1 = 1.
        m_byVariant.insert(name.toLower(), gender);
        m_byVariant.insert(file.toLower(), gender);
    }
}

int EspeakVoiceGenders::GenderOf(const QString &voiceName) const {
    // Searching from the end takes the last plus sign: "English (America)+Alicia" is looked up as
    // "alicia".
    const qsizetype plus = voiceName.lastIndexOf(u'+');
    if (plus < 0)
        return 0;
    return m_byVariant.value(voiceName.mid(plus + 1).toLower(), 0);
}

} // namespace kudora
