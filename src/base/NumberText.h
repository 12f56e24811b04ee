// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace kudora {

// The decimal number at the start of the text after blanks; 0 when there is none ("12abc" -> 12).
double LeadingNumber(const QString &text);

// A number box's rule: the leading number above `maximum` gives `maximum`, below 1 gives "1";
// otherwise the text stays as typed.
QString ClampNumberText(const QString &text, int maximum);

// The whole text, blanks around it aside, must be a decimal number; otherwise nothing.
std::optional<double> StrictNumber(const QString &text);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// "True"/"False" in any letter case, or a number (0 false, anything else true).
std::optional<bool> ParseFlag(const QString &text);

// ParseFlag, with the fallback for text that is neither.
bool ReadFlag(const QString &text, bool fallback);

// The stored form of a number: plain decimal, as short as it reads back the same ("12", "2.5").
QString NumberText(double value);

// The stored form of a flag.
QString FlagText(bool value);

// A stored font size: a strict number above 0 and no larger than fonts go (1638 points).
std::optional<double> ParsePointSize(const QString &text);

// A strict whole number that fits a 16-bit signed integer, after rounding.
std::optional<qint16> ParseInt16(const QString &text);

} // namespace kudora
