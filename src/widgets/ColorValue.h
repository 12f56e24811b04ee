// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace kudora {

// Colours are stored as 0x00BBGGRR (red in the low byte), written as decimal text.
quint32 ColorValueFromQColor(const QColor &color);

// Values outside 0..0xFFFFFF (system colour codes, negatives) give nothing.
std::optional<QColor> QColorFromColorValue(qint64 value);

// The decimal text of a colour; nothing for text that is not a colour value.
std::optional<QColor> QColorFromColorText(const QString &text);
QString ColorText(const QColor &color);

} // namespace kudora
