// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/motion/SaverMotion.h"

#include "base/NumberText.h"
#include "compliments/RandomSource.h"
#include "saver/motion/ColorCycle.h"

#include <algorithm>
#include <cmath>

namespace kudora {

namespace {
// A fit that no random place passes gives up after this many draws.
constexpr int kMaxFitDraws = 1000;
} // namespace

SaverMotion::SaverMotion(RandomSource &random, ColorCycle &colors, Measure measure)
    : m_random(random), m_colors(colors), m_measure(std::move(measure)) {}

double SaverMotion::random() const {
    return m_random.NextUnit();
}

void SaverMotion::Remeasure() {
    const QSizeF size = m_measure(m_label.pointSize);
    m_label.width = size.width();
    m_label.height = size.height();
}

void SaverMotion::placeAtRandom() {
    m_label.left = RoundHalfEven(random() * m_formWidth);
    m_label.top = RoundHalfEven(random() * m_formHeight);
}

double SaverMotion::longestMove() const {
    return std::max(m_formWidth, m_formHeight);
}

double SaverMotion::distance(double ticks) const {
    return std::min(m_step * std::max(ticks, 0.0), longestMove());
}

void SaverMotion::keepInReach() {
    const double reach = longestMove();
    m_label.left = std::clamp(m_label.left, -m_label.width - reach, m_formWidth + reach);
    m_label.top = std::clamp(m_label.top, -m_label.height - reach, m_formHeight + reach);
}

void SaverMotion::Start(int formWidth, int formHeight, SaverStyle style, double speed,
                        bool randomColors, double pointSize, const QColor &color) {
    m_formWidth = formWidth;
    m_formHeight = formHeight;
    m_style = style;
    m_randomColors = randomColors;
    m_label.pointSize = pointSize;
    m_label.color = color;
    Remeasure();
    placeAtRandom();
    m_direction = int(std::floor(random() * 4 + 1));
    m_label.visible = true;
    // A speed of thousands of screens a tick (a stored 1e10) or below 0 would carry the label
    // beyond what a pixel position can hold; moving a screen a tick is already a blur.
    m_speed = speed;
    m_step = std::clamp(speed, 0.0, longestMove());
    if (m_style == SaverStyle::Bounce)
        FitFont();
}

void SaverMotion::FitFont() {
    if (m_label.width > m_formWidth) {
        m_label.pointSize = kFittedPointSize;
        Remeasure();
    }
}

int SaverMotion::Tick(double ticks) {
    switch (m_style) {
    case SaverStyle::Bounce:
        BounceStep(ticks);
        return 0;
    case SaverStyle::Scroll:
        ScrollStep(ticks);
        return 0;
    case SaverStyle::Appear:
        return AppearStep();
    }
    return 0;
}

void SaverMotion::cycleColor(double ticks) {
    if (!m_randomColors)
        return;
    m_colorTicks += ticks;
    // A whole tick's worth, and no more than one, for each tick: parts add up over frames.
    while (m_colorTicks >= 1 - 1e-9) {
        m_label.color = m_colors.Step();
        m_colorTicks -= 1;
    }
    m_colorTicks = std::max(m_colorTicks, 0.0);
}

void SaverMotion::BounceStep(double ticks) {
    FitFont();
    cycleColor(ticks);
    static constexpr int dx[] = {0, -1, 1, 1, -1};
    static constexpr int dy[] = {0, -1, -1, 1, 1};
    if (m_direction < 1 || m_direction > 4)
        return;
    const double move = distance(ticks);
    m_label.left += dx[m_direction] * move;
    m_label.top += dy[m_direction] * move;
    keepInReach();

    const double w = m_formWidth;
    const double h = m_formHeight;
    // A label still wider than the screen at 10 points swaps its side walls, so it sweeps to
    // and fro and every part of it is seen, instead of turning on the spot.
    const bool wide = m_label.width > w;
    const double leftWall = wide ? w - m_label.width : 0;
    const double rightWall = wide ? 0 : w - m_label.width;
    const double floor = h - m_label.height - kFloorTwips;
    const double left = m_label.left;
    const double top = m_label.top;
    switch (m_direction) {
    case 1:
        if (left <= leftWall)
            m_direction = 2;
        else if (top <= 0)
            m_direction = 4;
        break;
    case 2:
        if (left >= rightWall)
            m_direction = 1;
        else if (top <= 0)
            m_direction = 3;
        break;
    case 3:
        if (left >= rightWall)
            m_direction = 4;
        else if (top >= floor)
            m_direction = 2;
        break;
    case 4:
        if (left <= leftWall)
            m_direction = 3;
        else if (top >= floor)
            m_direction = 1;
        break;
    }
}

void SaverMotion::ScrollStep(double ticks) {
    m_label.left -= distance(ticks);
    keepInReach();
    cycleColor(ticks);
    if (m_label.left <= -m_label.width) {
        m_label.left = m_formWidth;
        m_label.top = RoundHalfEven(random() * m_formHeight);
    }
}

int SaverMotion::AppearStep() {
    m_label.visible = false;
    placeAtRandom();
    FitFont();
    if (m_randomColors) {
        const double c1 = random();
        const double c2 = random();
        const double c3 = random();
        m_label.color = QColor(int(RoundHalfEven(c1 * 255)), int(RoundHalfEven(c2 * 255)),
                               int(RoundHalfEven(c3 * 255)));
    }
    // Only the width is fitted. A label wider than the screen even at 10 points fits nowhere:
    // it then starts at the left edge instead of being drawn for ever.
    if (m_label.width > m_formWidth) {
        m_label.left = 0;
    } else {
        for (int i = 0; m_label.left > m_formWidth - m_label.width; ++i) {
            if (i == kMaxFitDraws) {
                m_label.left = m_formWidth - m_label.width;
                break;
            }
            placeAtRandom();
        }
    }
    m_label.visible = true;
    return AppearInterval(m_speed);
}

int SaverMotion::AppearInterval(double speed) {
    const double value = std::clamp(speed, 1.0, 99.0);
    return int(RoundHalfEven((100 - value) * 100));
}

} // namespace kudora
