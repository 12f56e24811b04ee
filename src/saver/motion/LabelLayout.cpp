// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/motion/LabelLayout.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kudora {

// Measures the text at a given size and keeps its laid-out form for drawing. Measure needs only
// the current text and font, while Prepare stores the static text, font and ink that Coverage
// draws from, so Prepare must come first.
QFont LabelLayout::FontAt(double pointSize) const {
    QFont font = m_font;
    font.setPointSizeF(pointSize);
    return font;
}

QSizeF LabelLayout::Measure(double pointSize) const {
    const QFontMetricsF metrics(FontAt(pointSize), m_device);
    return QSizeF(metrics.horizontalAdvance(m_text), metrics.height());
}

QFont LabelLayout::Prepare(double pointSize) {
    const QFont font = FontAt(pointSize);
    // Comparing the whole font catches a new family as well as a new size.
    if (m_staticText.text() != m_text || m_staticFont != font) {
        m_staticText.setText(m_text);
        m_staticText.setTextFormat(Qt::PlainText);
        m_staticText.prepare(QTransform(), font);
        m_staticFont = font;
        const QFontMetricsF metrics(font, m_device);
        // Both are relative to the baseline; the text is drawn from its box's top-left.
        QRectF ink = metrics.boundingRect(m_text).united(metrics.tightBoundingRect(m_text));
        // With an ascent of 20, ink from -20 to 5 around the baseline becomes 0 to 25 below the
        // box's top.
        ink.translate(0, metrics.ascent());
        // Antialiasing reaches a pixel beyond the outline.
        m_ink = ink.toAlignedRect().adjusted(-2, -2, 2, 2);
        ++m_layouts;
    }
    return font;
}

QImage LabelLayout::Coverage() const {
    QImage coverage(m_ink.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    QPainter painter(&coverage);
    painter.setFont(m_staticFont);
    painter.setPen(Qt::black);
    // Ink starting at (-2, -2) puts the text at (2, 2), so its overhang stays inside the image.
    painter.drawStaticText(-m_ink.topLeft(), m_staticText);
    return coverage;
}

} // namespace kudora
