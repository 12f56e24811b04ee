#include "PathText.h"

namespace kudora {

namespace {
bool isBlank(QChar c) { return c == u' '; }
} // namespace

void AddSlash(QString &path) {
    qsizetype first = 0;
    qsizetype last = path.size();
    while (first < last && isBlank(path.at(first)))
        ++first;
    while (last > first && isBlank(path.at(last - 1)))
        --last;
    if (last > first) {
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
