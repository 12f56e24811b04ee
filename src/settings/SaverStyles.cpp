// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SaverStyles.h"

#include <QtGlobal>

namespace kudora {

// Keeps the motion styles in one table and answers lookups by style or by stored name from it. The
// setup texts, the option's place and the pacing flag sit in the same row, so a style is described
// once. Both lookups scan the rows from the front, so each style and each name should occur in one
// row only. Turning a style into text and back passes through the same name field.
const QList<SaverStyleDescription> &SaverStyles() {
    // The places are twips and must not overlap: Bounce ends at 360 + 855 = 1215, before 1800, and
    // Appear at 1800 + 1455 = 3255, before 3840. The notes starting with a colon are for
    // translators and must stay directly above their caption.
    static const QList<SaverStyleDescription> styles{
        {
            .style = SaverStyle::Bounce,
            .name = "Bounce",
            .option = {.objectName = "OptBounce",
                       //: How the compliment moves: off the edges of the screen.
                       .caption = QT_TRANSLATE_NOOP("kudora::SetupDialog", "&Bounce"),
                       .tip = QT_TRANSLATE_NOOP("kudora::SetupDialog",
                                                "Compliment \"bounces\" off the walls"),
                       .left = 360,
                       .width = 855},
            .keepsOwnPace = false,
        },
        {
            .style = SaverStyle::Appear,
            .name = "Appear",
            .option = {.objectName = "OptAppear",
                       //: How the compliment moves: it disappears and reappears elsewhere
                       //: ("Disappear/Reappear").
                       .caption = QT_TRANSLATE_NOOP("kudora::SetupDialog", "&Disa/Reappear"),
                       .tip = QT_TRANSLATE_NOOP("kudora::SetupDialog",
                                                "Compliment disappears, then reappears"),
                       .left = 1800,
                       .width = 1455},
            .keepsOwnPace = true,
        },
        {
            .style = SaverStyle::Scroll,
            .name = "Scroll",
            .option = {.objectName = "OptScroll",
                       //: How the compliment moves: it scrolls across the screen.
                       .caption = QT_TRANSLATE_NOOP("kudora::SetupDialog", "&Scroll"),
                       .tip = QT_TRANSLATE_NOOP("kudora::SetupDialog", "Compliment scrolls by"),
                       .left = 3840,
                       .width = 855},
            .keepsOwnPace = false,
        },
    };
    return styles;
}

const SaverStyleDescription &SaverStyleDescription::Of(SaverStyle style) {
    for (const SaverStyleDescription &description : SaverStyles()) {
        if (description.style == style)
            return description;
    }
    // Reached when an enum value has no row. Where Qt's assertions are compiled out, the first
    // row, Bounce, is returned instead.
    Q_ASSERT_X(false, "SaverStyleDescription::Of", "a style without a description");
    return SaverStyles().front();
}

std::optional<SaverStyle> SaverStyleFromText(const QString &text) {
    for (const SaverStyleDescription &description : SaverStyles()) {
        if (text == QLatin1String(description.name))
            return description.style;
    }
    // Leaves the fallback to the caller; LoadSaverSettings uses the default style.
    return std::nullopt;
}

// Changing a row's name makes settings stored under the old name load as the default style.
QString SaverStyleText(SaverStyle style) {
    return SaverStyleDescription::Of(style).nameText();
}

} // namespace kudora
