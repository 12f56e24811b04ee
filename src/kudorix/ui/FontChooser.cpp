// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/FontChooser.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFontDialog>

namespace kudora {

// Runs the font dialog, then the colour dialog, and returns both answers together. The first
// reports cancelling through ok, the second through an invalid colour; if the last colour is
// invalid, the second starts at black.
std::optional<FontChoice> DialogFontChooser::Choose(QWidget *parent, const FontChoice &last) {
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, last.font, parent,
                             QCoreApplication::translate("FontChooser", "Font of the compliment"));
    if (!ok)
        return std::nullopt;
    const QColor color = QColorDialog::getColor(
        last.color.isValid() ? last.color : Qt::black, parent,
        QCoreApplication::translate("FontChooser", "Colour of the compliment"));
    if (!color.isValid())
        return std::nullopt;
    return FontChoice{font, color};
}

} // namespace kudora
