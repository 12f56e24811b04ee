// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathText.h"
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

} // namespace kudora
