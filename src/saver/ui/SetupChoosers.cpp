// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/ui/SetupChoosers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>

namespace kudora {

std::optional<QColor> DialogSetupChoosers::ChooseColor(QWidget *parent, const QColor &start) {
    const QColor color = QColorDialog::getColor(start, parent);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QFont> DialogSetupChoosers::ChooseFont(QWidget *parent, const QFont &start) {
    QFontDialog dialog(start, parent);
    dialog.setOptions(QFontDialog::DontUseNativeDialog);
    // Effects the saver would only drop are not offered. Qt's dialog has no option for that:
    // its only check boxes are the effects, in a group of their own.
    for (QCheckBox *effect : dialog.findChildren<QCheckBox *>()) {
        effect->hide();
        if (auto *group = qobject_cast<QGroupBox *>(effect->parentWidget()))
            group->hide();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QFont font = dialog.selectedFont();
    // A start font that carried one loses it.
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace kudora
