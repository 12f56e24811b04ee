// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PathText.h"

#include <algorithm>

namespace kudora {

namespace {

bool isAsciiLetters(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

// "de", "haw", "pt_BR": a language and perhaps a territory, and nothing that leaves a folder.
// Checked by hand: a regular expression costs a command-line start more than the rest of it.
bool isLanguageName(const QString &language) {
    const qsizetype underscore = language.indexOf(u'_');
    const QStringView code =
        QStringView(language).left(underscore < 0 ? language.size() : underscore);
    if (code.size() < 2 || code.size() > 3 || !isAsciiLetters(code))
        return false;
    if (underscore < 0)
        return true;
    const QStringView territory = QStringView(language).sliced(underscore + 1);
    return territory.size() == 2 && isAsciiLetters(territory);
}

} // namespace

QString FileInFolder(const QString &folder, const QString &fileName) {
    qsizetype last = folder.size();
    while (last > 0 && folder.at(last - 1) == u' ')
        --last;
    const bool endsInSeparator =
        last > 0 && (folder.at(last - 1) == u'/' || folder.at(last - 1) == u'\\');
    // A separator followed by blanks is kept as it stands, blanks and all.
    QString path = endsInSeparator ? folder : folder.left(last) + u'/';
    if (path.endsWith(u'\\'))
        path.back() = u'/';
    return path + fileName;
}

QString InLanguage(const QString &path, const QString &language) {
    const qsizetype dot = path.lastIndexOf(u'.');
    if (!isLanguageName(language) || dot <= path.lastIndexOf(u'/') + 1)
        return {};
    return path.left(dot) + u'.' + language + path.mid(dot);
}

} // namespace kudora
