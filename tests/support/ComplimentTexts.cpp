// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ComplimentTexts.h"

#include "compliments/OwnCompliments.h"

#include <QCryptographicHash>
#include <QFile>

namespace kudora::test {

// Turns files and stored compliments into plain values that tests can compare, with a failed read
// reported in the returned value.
QStringList ComplimentTexts(const QString &path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    for (const QString &line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        // Lines without exactly three tab-separated fields are skipped, such as the single empty
        // field after a final newline.
        if (fields.size() == 3)
            texts << fields[2].trimmed();
    }
    return texts;
}

QStringList OwnTexts(const OwnCompliments &own) {
    OwnContent content;
    // The marker keeps a failed read apart from an empty list, which means no compliments.
    if (!own.Read(content).ok())
        return {QStringLiteral("<unreadable>")};
    QStringList list;
    for (const OwnCompliment &c : content.compliments)
        list << c.text;
    return list;
}

QByteArray FileDigest(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace kudora::test
