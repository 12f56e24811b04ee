// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kudora {

// How the compliment moves. A new style is a value here, its description in SaverStyles() and
// its motion in saver/motion (its own file, and its maker in MakeMotionStyle).
enum class SaverStyle { Bounce, Appear, Scroll };

inline constexpr SaverStyle kDefaultSaverStyle = SaverStyle::Bounce;

// One motion style as the settings, the setup dialog, the command lines and the saver window
// know it. How it moves is saver/motion's: the settings sit below the saver, so the makers of
// the motions cannot be named here.
struct SaverStyleDescription {
    // The style's option under "How to Show" in the setup dialog. The texts are untranslated,
    // marked for the dialog's own context ("kudora::SetupDialog"), which translates them; the
    // place is in twips within the frame.
    struct Option {
        const char *objectName;
        const char *caption;
        const char *tip;
        int left;
        int width;
    };
    SaverStyle style;
    // Stored in "SaverType" and given after -type; read exactly, letter case included.
    const char *name;
    Option option;
    // Sets the motion timer's interval itself and takes one whole step at each tick, instead
    // of moving by the time that passed at the display's frame rate.
    bool keepsOwnPace;

    QString nameText() const { return QString::fromLatin1(name); }
    static const SaverStyleDescription &Of(SaverStyle style);
};

// Every style, in the order of the setup dialog's options.
const QList<SaverStyleDescription> &SaverStyles();

// The stored names, exact and case-sensitive; nothing for any other text.
std::optional<SaverStyle> SaverStyleFromText(const QString &text);
QString SaverStyleText(SaverStyle style);

} // namespace kudora
