// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ColorValue.h"

#include "base/NumberText.h"

#include <cmath>

namespace kudora {

// Packs colours into numbers and unpacks them again, with text versions that go through the
// numeric ones and so share their byte order and range. Alpha is dropped: red 255, green 128, blue
// 0 gives 255 + 128 * 256 = 33023.
quint32 ColorValueFromQColor(const QColor &color) {
    const QColor rgb = color.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

std::optional<QColor> QColorFromColorValue(qint64 value) {
    if (value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

std::optional<QColor> QColorFromColorText(const QString &text) {
    const auto number = StrictNumber(text);
    // Fractions are refused here because the cast below would cut 5.5 to 5.
    if (!number || *number != std::floor(*number))
        return std::nullopt;
    return QColorFromColorValue(static_cast<qint64>(*number));
}

QString ColorText(const QColor &color) {
    return QString::number(ColorValueFromQColor(color));
}

} // namespace kudora
