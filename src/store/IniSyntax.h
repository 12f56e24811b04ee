// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// How names and values are spelt in the settings file. Files written by Qt's QSettings (INI) must
// read exactly as QSettings read them, and what is written here must read back the same in
// QSettings: users and older versions of the programs edit the same file.
namespace kudora::ini {

// A key or section name as the file spells it: letters, digits, '_', '-' and '.' as they are,
// '/' as '\', anything else as %XX or %UXXXX.
QByteArray EscapeName(const QString &name);
QString UnescapeName(QByteArrayView spelt);

// The text between '[' and ']': "General" is the nameless section, "%General" the one named so.
QByteArray SectionHeader(const QString &section);
QString SectionName(QByteArrayView spelt);

// A value as written after "key=": escapes, quotes when needed, "@@" for a leading '@'.
QByteArray EscapeValue(const QString &value);
// The text of what follows "key=" up to the end of its line or an unquoted ';'. Nothing for
// "@Invalid()" and values that decode to nothing, as QSettings reads them: the key is absent.
// An unquoted comma list reads as its items joined by ", ".
std::optional<QString> ReadValue(QByteArrayView spelt);

} // namespace kudora::ini
