// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Gender.h"

#include <QStringList>
#include <optional>

namespace kudora {

// For whom a compliment is, as its gender codes are stored: a man "M", a woman "F", anyone
// all three "M,F,B" (a pick for either finds it by its "B").
namespace ForWhom {

// Nothing for codes that are none of those three (a lone "B", say): they are kept as stored.
std::optional<Gender> Of(const QStringList &genders);
QStringList Codes(Gender gender);
// "A man", "A woman", "Anyone", else the codes as stored ("M, B").
QString Text(const QStringList &genders);

} // namespace ForWhom
} // namespace kudora
