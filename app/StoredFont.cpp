// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredFont.h"

#include "ColorValue.h"
#include "MainSettings.h"
#include "NumberText.h"

namespace kudora {

// At 96 dots per inch, 9.75 points are 13 pixels (9.75 * 96 / 72).
QFont StoredFont::DesignFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

// Lays the stored settings over the given font and colour; an empty setting keeps what was given.
StoredFont StoredFont::Apply(const MainSettings &values, const QFont &font, const QColor &color) {
    StoredFont result{font, color};
    if (!values.FontName.isEmpty())
        result.font.setFamily(values.FontName);
    // Text that yields no size leaves the given size.
    if (const auto size = ParsePointSize(values.FontSize))
        result.font.setPointSizeF(*size);
    // With a bold font given, an empty FontBold keeps it bold; other text goes to ReadFlag along
    // with the present state.
    auto flag = [](const QString &text, bool current) {
        return text.isEmpty() ? current : ReadFlag(text, current);
    };
    result.font.setBold(flag(values.FontBold, result.font.bold()));
    result.font.setItalic(flag(values.FontItalic, result.font.italic()));
    result.font.setUnderline(flag(values.FontUnderLine, result.font.underline()));
    result.font.setStrikeOut(flag(values.FontStrikethru, result.font.strikeOut()));
    if (!values.ForeColor.isEmpty()) {
        // Colour text that cannot be converted keeps the given colour.
        if (const auto stored = QColorFromColorText(values.ForeColor))
            result.color = *stored;
    }
    return result;
}

} // namespace kudora
