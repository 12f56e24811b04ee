// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace kudora::schema {

inline constexpr auto kComps = "Comps";
inline constexpr auto kTypes = "Types";
inline constexpr auto kNumber = "Number";
inline constexpr auto kCompliment = "Compliment";
inline constexpr auto kTypeText = "Type_text";
inline constexpr auto kTypeDesignator = "Type_Designator";
inline constexpr int kGenderFields = 3;
inline constexpr int kTypeFields = 10;
inline constexpr int kMaxCompliments = 32767;
inline constexpr auto kFileName = "comps.va";
inline constexpr auto kNoRestriction = "No Restriction";

QString GenderField(int n); // "Gender1".."Gender3"
QString TypeField(int n);   // "Type1".."Type10"

// The columns the programs read, in the order they are loaded.
QStringList CompsColumns();
QStringList TypesColumns();

} // namespace kudora::schema
