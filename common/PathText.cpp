// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathText.h"

namespace kudora {

namespace {
bool isBlank(QChar c) {
    return c == u' ';
}
} // namespace

void AddSlash(QString &path) {
    qsizetype last = path.size();
    while (last > 0 && isBlank(path.at(last - 1)))
        --last;
    if (last > 0) {
        const QChar end = path.at(last - 1);
        if (end == u'/' || end == u'\\')
            return;
    }
    path.truncate(last);
    path.append(u'\\');
}

QString StripNull(const QString &text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

} // namespace kudora
