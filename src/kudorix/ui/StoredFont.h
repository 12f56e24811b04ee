// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

namespace kudora {

struct MainSettings;

// The compliment box's font and colour with the stored values laid over the design: each
// stored text applies only when it is not empty and can be read.
struct StoredFont {
    QFont font;
    QColor color;

    static QFont DesignFont(); // Arial 9.75 pt bold
    static StoredFont Apply(const MainSettings &values, const QFont &font, const QColor &color);
};

} // namespace kudora
