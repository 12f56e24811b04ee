// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// Backslash escapes that keep a text on one line: "\\", "\t", "\n", "\r".
QString EscapeToOneLine(const QString &text);

} // namespace kudora
