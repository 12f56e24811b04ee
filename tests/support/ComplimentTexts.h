// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace kudora::test {

// The compliments of a text form (data/compliments*.tsv), as kudora-db builds them into a
// database; empty when the file cannot be read.
QStringList ComplimentTexts(const QString &path);

} // namespace kudora::test
