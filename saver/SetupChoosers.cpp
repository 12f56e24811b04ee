// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupChoosers.h"

#include <QColorDialog>
#include <QFontDialog>

namespace kudora {

std::optional<QColor> DialogSetupChoosers::ChooseColor(QWidget *parent, const QColor &start) {
    const QColor color = QColorDialog::getColor(start, parent);
    // Cancelling the dialog gives an invalid colour, which is the only sign that nothing was
    // chosen.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QFont> DialogSetupChoosers::ChooseFont(QWidget *parent, const QFont &start) {
    bool ok = false;
    QFont font =
        QFontDialog::getFont(&ok, start, parent, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    // The dialog offers underline and strikeout too; clearing both here means the caller never
    // gets them, even if `start` had them.
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace kudora
