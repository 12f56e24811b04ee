#pragma once

#include <QString>

namespace kudora {

// Backslash escapes that keep a text on one line: "\\", "\t", "\n", "\r".
QString EscapeToOneLine(const QString &text);

} // namespace kudora
