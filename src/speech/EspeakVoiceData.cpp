// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/EspeakVoiceData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

namespace kudora {

namespace {

// Tries the folder from the environment first, then the one in each subfolder of /usr/lib, then
// the two fixed paths; the first that passes the test wins, and an empty string means none did.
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
        // Either subfolder is enough, so the root returned may lack the other; reading that one
        // then finds no files and leaves its hash empty.
        if (QDir(dir + QStringLiteral("/voices/!v")).exists() ||
            QDir(dir + QStringLiteral("/lang")).exists())
            return dir;
    }
    return {};
}

// espeak-ng's voice files: one "keyword value..." per line.
template <typename OnLine> void readVoiceFile(const QString &path, OnLine onLine) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QTextStream in(&f);
    while (!in.atEnd()) {
        // simplified() turns tabs and runs of blanks into single spaces, so no empty word shifts
        // the positions. Callbacks may read words[1] unchecked, because shorter lines are skipped.
        const QStringList words = in.readLine().simplified().split(u' ');
        if (words.size() >= 2)
            onLine(words);
    }
}

// A language line without a priority has espeak-ng's default one.
constexpr int kDefaultPriority = 5;

} // namespace

EspeakVoiceData::EspeakVoiceData(const QString &dataDir) {
    // A folder passed in is used without the search or its test. With no root both hashes stay
    // empty, and lookups answer 0 or an empty list.
    const QString root = dataDir.isEmpty() ? findDataDir() : dataDir;
    if (root.isEmpty())
        return;
    readVariants(root + QStringLiteral("/voices/!v"));
    readLanguages(root + QStringLiteral("/lang"));
}

void EspeakVoiceData::readVariants(const QString &folder) {
    const QDir variants(folder);
    for (const QString &file : variants.entryList(QDir::Files)) {
        // The file's own name stands in until a "name" line replaces it.
        QString name = file;
        int gender = 0;
        readVoiceFile(variants.filePath(file), [&](const QStringList &words) {
            if (words[0] == QLatin1String("name"))
                name = words[1];
            else if (words[0] == QLatin1String("gender"))
                gender = words[1].compare(u"female", Qt::CaseInsensitive) == 0 ? 1
                         : words[1].compare(u"male", Qt::CaseInsensitive) == 0 ? 2
                                                                               : 0;
        });
        // Stored under both names, so a voice is found by either; on an equal key the file read
        // last wins.
        m_byVariant.insert(name.toLower(), gender);
        m_byVariant.insert(file.toLower(), gender);
    }
}

void EspeakVoiceData::readLanguages(const QString &folder) {
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QString name;
        QList<VoiceLanguage> languages;
        readVoiceFile(files.next(), [&](const QStringList &words) {
            if (words[0] == QLatin1String("name")) {
                // Language names may hold spaces, so all words after the keyword are joined again:
                // "name English (America)" gives the key "english (america)".
                name = words.mid(1).join(u' ');
            } else if (words[0] == QLatin1String("language")) {
                bool ok = false;
                // value(2) is an empty string when the line has no third word; toInt then fails
                // and the default applies: "language en-us 2" gives 2, "language en" gives 5.
                const int priority = words.value(2).toInt(&ok);
                languages.append({words[1].toLower(), ok ? priority : kDefaultPriority});
            }
        });
        if (!name.isEmpty() && !languages.isEmpty())
            m_byLanguageName.insert(name.toLower(), languages);
    }
}

int EspeakVoiceData::GenderOf(const QString &voiceName) const {
    const qsizetype plus = voiceName.lastIndexOf(u'+');
    if (plus < 0)
        return 0;
    return m_byVariant.value(voiceName.mid(plus + 1).toLower(), 0);
}

QList<VoiceLanguage> EspeakVoiceData::LanguagesOf(const QString &voiceName) const {
    // Cuts at the same last '+' as GenderOf but keeps the left part: "English (America)+Alicia" is
    // looked up as "english (america)".
    const qsizetype plus = voiceName.lastIndexOf(u'+');
    return m_byLanguageName.value((plus < 0 ? voiceName : voiceName.left(plus)).toLower());
}

} // namespace kudora
