// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <optional>

class QWidget;

namespace kudora {

// Name, size, bold, italic, underline, strikethrough and colour, chosen together.
struct FontChoice {
    QFont font;
    QColor color;
};

// Asks the user for a font and its colour, starting from `last`; nothing when cancelled.
class FontChooser {
public:
    virtual ~FontChooser() = default;
    virtual std::optional<FontChoice> Choose(QWidget *parent, const FontChoice &last) = 0;
};

// Qt's font dialog (with underline and strikethrough), then its colour dialog: one flow, and
// cancelling either step changes nothing.
class DialogFontChooser : public FontChooser {
public:
    std::optional<FontChoice> Choose(QWidget *parent, const FontChoice &last) override;
};

} // namespace kudora
