// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/ForWhom.h"

#include <QCoreApplication>
#include <QSet>

namespace kudora::ForWhom {

namespace {
// Translates between stored gender codes and the three choices a user can make, and puts them into
// words. Text relies on Of and falls back on the raw codes where Of finds no choice. Whatever
// Codes returns, Of reads back as the same gender.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ForWhom)
};
} // namespace

std::optional<Gender> Of(const QStringList &genders) {
    const QSet<QString> codes(genders.begin(), genders.end());
    if (genders.size() == 1 && genders.first() == u"M")
        return Gender::Male;
    if (genders.size() == 1 && genders.first() == u"F")
        return Gender::Female;
    // The order does not matter, so "B, M, F" is Either too. The size rules out repeats that the
    // set would hide, such as "M, F, B, B".
    if (genders.size() == 3 && codes == QSet<QString>{"M", "F", "B"})
        return Gender::Either;
    return std::nullopt;
}

QStringList Codes(Gender gender) {
    switch (gender) {
    case Gender::Male:
        return {QStringLiteral("M")};
    case Gender::Female:
        return {QStringLiteral("F")};
    case Gender::Either:
        break;
    }
    return {QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("B")};
}

QString Text(const QStringList &genders) {
    const std::optional<Gender> gender = Of(genders);
    if (!gender)
        return genders.join(QStringLiteral(", "));
    switch (*gender) {
    case Gender::Male:
        //: For whom a compliment is.
        return Texts::tr("A man");
    case Gender::Female:
        return Texts::tr("A woman");
    case Gender::Either:
        break;
    }
    return Texts::tr("Anyone");
}

} // namespace kudora::ForWhom
