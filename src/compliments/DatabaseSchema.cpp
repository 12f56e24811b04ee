// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/DatabaseSchema.h"

namespace kudora::schema {

// Builds the numbered column names and the two column lists from the header's constants;
// CompsColumns goes through GenderField and TypeField, which count from 1.
QString GenderField(int n) {
    return QStringLiteral("Gender%1").arg(n);
}
QString TypeField(int n) {
    return QStringLiteral("Type%1").arg(n);
}

// Gives 2 + 3 + 10 = 15 names with the present constants.
QStringList CompsColumns() {
    QStringList columns{QString::fromLatin1(kNumber), QString::fromLatin1(kCompliment)};
    for (int i = 1; i <= kGenderFields; ++i)
        columns << GenderField(i);
    for (int i = 1; i <= kTypeFields; ++i)
        columns << TypeField(i);
    return columns;
}

QStringList TypesColumns() {
    return {QString::fromLatin1(kTypeText), QString::fromLatin1(kTypeDesignator)};
}

} // namespace kudora::schema
