// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Gender.h"

namespace kudora {

// An unknown code stays apart from Either: "m" or an empty text gives nothing, and the caller
// decides what that means.
std::optional<Gender> GenderFromCode(const QString &code) {
    if (code == u"M")
        return Gender::Male;
    if (code == u"F")
        return Gender::Female;
    if (code == u"B")
        return Gender::Either;
    return std::nullopt;
}

QString GenderCode(Gender gender) {
    switch (gender) {
    case Gender::Male:
        return QStringLiteral("M");
    case Gender::Female:
        return QStringLiteral("F");
    case Gender::Either:
        break;
    }
    // Reached for Either, and it gives every path a code to return.
    return QStringLiteral("B");
}

} // namespace kudora
