// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ComplimentTexts.h"

#include <QFile>

namespace kudora::test {

QStringList ComplimentTexts(const QString &path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    for (const QString &line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 3)
            texts << fields[2].trimmed();
    }
    return texts;
}

} // namespace kudora::test
