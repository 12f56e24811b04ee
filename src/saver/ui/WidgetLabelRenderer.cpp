// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/ui/WidgetLabelRenderer.h"

#include "saver/motion/LabelFrame.h"
#include "saver/motion/LabelLayout.h"

#include <QPainter>

namespace kudora {

void WidgetLabelRenderer::SetBackground(const QColor &color, const QPixmap &picture) {
    m_color = color;
    m_picture = picture;
}

bool WidgetLabelRenderer::Paint(QPainter &painter, const QRect &area, LabelLayout &layout,
                                const LabelFrame &frame) const {
    if (!m_picture.isNull())
        painter.drawPixmap(area, m_picture, area);
    else
        painter.fillRect(area, m_color);
    if (!frame.visible || layout.text().isEmpty())
        return false;
    // The text is laid out once per text and size; each frame only places it.
    painter.setFont(layout.Prepare(frame.pointSize));
    painter.setPen(frame.color);
    painter.setClipRect(frame.clip);
    painter.drawStaticText(frame.at, layout.staticText());
    return true;
}

} // namespace kudora
