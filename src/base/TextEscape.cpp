// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TextEscape.h"

namespace kudora {

// One pass over the text, so the backslashes it adds are not escaped again.
QString EscapeToOneLine(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Doubling the backslash keeps a typed "\t" apart from a real tab: the first comes out
        // with two backslashes, the second with one.
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

} // namespace kudora
