// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QStaticText>
#include <QString>

class QPaintDevice;

namespace kudora {

// The compliment's text in the saver's font: its size for the motion, and for drawing the text
// laid out, the ink around it and how much of each pixel it covers. Laid out again only when
// the text or the size changes, never each frame.
class LabelLayout {
public:
    // `device`: what the text is measured for (the saver's window, with its resolution).
    explicit LabelLayout(const QPaintDevice *device) : m_device(device) {}

    // The font the settings chose; the motion sets the size.
    void SetFont(const QFont &font) { m_font = font; }
    void SetText(const QString &text) { m_text = text; }
    const QString &text() const { return m_text; }

    QFont FontAt(double pointSize) const;
    // The advance and the line height, in pixels.
    QSizeF Measure(double pointSize) const;

    // Lays the text out at the size when the text or the size changed since the last time;
    // returns the font it is drawn in.
    QFont Prepare(double pointSize);
    // What the last Prepare made.
    const QStaticText &staticText() const { return m_staticText; }
    // The ink around the top-left of the text's box: both the advance box and the outline, and
    // a pixel of antialiasing beyond.
    QRect ink() const { return m_ink; }
    // How much of each pixel the text covers (Format_Alpha8), over the ink rectangle.
    QImage Coverage() const;
    // How many times the text was laid out: a holder of an older layout's coverage asks again.
    int layouts() const { return m_layouts; }

private:
    const QPaintDevice *m_device;
    QFont m_font;
    QString m_text;
    QStaticText m_staticText;
    QFont m_staticFont; // the font m_staticText was laid out in
    QRect m_ink;
    int m_layouts = 0;
};

} // namespace kudora
