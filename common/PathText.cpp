// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathText.h"

#include <QRegularExpression>
namespace kudora {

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
    static const QRegularExpression name(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z]{2})?$"));
    const qsizetype dot = path.lastIndexOf(u'.');
    if (!name.match(language).hasMatch() || dot <= path.lastIndexOf(u'/') + 1)
        return {};
    return path.left(dot) + u'.' + language + path.mid(dot);
}

} // namespace kudora
