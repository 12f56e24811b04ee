// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace kudora {

// Whom the compliments are for. The settings, the command lines and the database keep the
// codes "M", "F" and "B".
enum class Gender { Male, Female, Either };

// The exact code, upper case; nothing for any other text.
std::optional<Gender> GenderFromCode(const QString &code);
QString GenderCode(Gender gender);

} // namespace kudora
