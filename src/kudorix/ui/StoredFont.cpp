// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/StoredFont.h"

#include "base/Design.h"
#include "settings/MainSettings.h"
#include "widgets/ColorValue.h"
#include "widgets/StoredFontTexts.h"

namespace kudora {

// Turns the stored font and colour settings into a font and a colour, laid over those the caller
// passes in. DesignFont supplies a bold 9.75 point font, set as a fraction through setPointSizeF
// because setPointSize takes whole points only.
QFont StoredFont::DesignFont() {
    QFont font(QString::fromLatin1(kDesignFontFamily));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

StoredFont StoredFont::Apply(const MainSettings &values, const QFont &font, const QColor &color) {
    const StoredFontTexts stored{values.FontName,   values.FontSize,      values.FontBold,
                                 values.FontItalic, values.FontUnderLine, values.FontStrikethru};
    StoredFont result{stored.Over(font), color};
    if (!values.ForeColor.isEmpty()) {
        // Text that yields no colour is ignored, so the caller's colour stays, just as with an
        // empty setting.
        if (const auto stored = QColorFromColorText(values.ForeColor))
            result.color = *stored;
    }
    return result;
}

} // namespace kudora
