// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>

class QPainter;
class QRect;

namespace kudora {

class LabelLayout;
struct LabelFrame;

// The saver's picture as the widget paints it: the background, a colour or the desktop as it
// was, and the compliment over it.
class WidgetLabelRenderer {
public:
    // `picture` not null: the desktop, the size of the window; it wins over the colour.
    void SetBackground(const QColor &color, const QPixmap &picture);
    const QColor &color() const { return m_color; }
    const QPixmap &picture() const { return m_picture; }

    // Paints `area` of the window; true when the text was drawn there.
    bool Paint(QPainter &painter, const QRect &area, LabelLayout &layout,
               const LabelFrame &frame) const;

private:
    QColor m_color = Qt::black;
    QPixmap m_picture;
};

} // namespace kudora
