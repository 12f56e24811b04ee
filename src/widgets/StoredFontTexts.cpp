// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StoredFontTexts.h"

#include "base/NumberText.h"

namespace kudora {

// Works on a copy of the base font, replacing family, size and styles one by one, so each part
// falls back on its own.
QFont StoredFontTexts::Over(const QFont &base) const {
    QFont font = base;
    if (!name.isEmpty())
        font.setFamily(name);
    if (const auto points = ParsePointSize(size))
        font.setPointSizeF(*points);
    // An empty text skips ReadFlag, so a bold base stays bold.
    auto flag = [](const QString &text, bool current) {
        return text.isEmpty() ? current : ReadFlag(text, current);
    };
    font.setBold(flag(bold, font.bold()));
    font.setItalic(flag(italic, font.italic()));
    font.setUnderline(flag(underline, font.underline()));
    font.setStrikeOut(flag(strikeout, font.strikeOut()));
    return font;
}

} // namespace kudora
