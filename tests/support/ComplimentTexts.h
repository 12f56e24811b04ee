// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kudora {
class OwnCompliments;
}

namespace kudora::test {

// The compliments of a text form (data/compliments*.tsv), as kudora-db builds them into a
// database; empty when the file cannot be read.
QStringList ComplimentTexts(const QString &path);
// The texts of the user's own compliments in order, or "<unreadable>" when they cannot be read.
QStringList OwnTexts(const OwnCompliments &own);
// A file's SHA-256, empty when it cannot be read: that a file stayed as it was.
QByteArray FileDigest(const QString &path);

} // namespace kudora::test
