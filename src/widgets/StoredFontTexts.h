// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace kudora {

// A font as the settings keep it: texts for its name, size and styles.
struct StoredFontTexts {
    QString name;
    QString size;
    QString bold;
    QString italic;
    QString underline;
    QString strikeout;

    // `base` with each stored text laid over it where that text is not empty and can be read.
    QFont Over(const QFont &base) const;
};

} // namespace kudora
