// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/motion/SaverMotion.h"

#include "base/NumberText.h"
#include "compliments/RandomSource.h"
#include "saver/motion/AppearMotion.h"
#include "saver/motion/BounceMotion.h"
#include "saver/motion/ColorCycle.h"
#include "saver/motion/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace kudora {

SaverMotion::SaverMotion(RandomSource &random, ColorCycle &colors, Measure measure)
    : m_random(random), m_colors(colors), m_measure(std::move(measure)),
      m_motion(MakeMotionStyle(m_style)) {}

SaverMotion::~SaverMotion() = default;

double SaverMotion::NextRandom() const {
    return m_random.NextUnit();
}

void SaverMotion::Remeasure() {
    const QSizeF size = m_measure(m_label.pointSize);
    m_label.width = size.width();
    m_label.height = size.height();
}

void SaverMotion::PlaceAtRandom() {
    m_label.left = RoundHalfEven(NextRandom() * m_formWidth);
    m_label.top = RoundHalfEven(NextRandom() * m_formHeight);
}

double SaverMotion::longestMove() const {
    return std::max(m_formWidth, m_formHeight);
}

double SaverMotion::distance(double ticks) const {
    return std::min(m_step * std::max(ticks, 0.0), longestMove());
}

void SaverMotion::KeepInReach() {
    const double reach = longestMove();
    m_label.left = std::clamp(m_label.left, -m_label.width - reach, m_formWidth + reach);
    m_label.top = std::clamp(m_label.top, -m_label.height - reach, m_formHeight + reach);
}

void SaverMotion::Start(int formWidth, int formHeight, SaverStyle style, double speed,
                        bool randomColors, double pointSize, const QColor &color) {
    m_formWidth = formWidth;
    m_formHeight = formHeight;
    m_style = style;
    m_motion = MakeMotionStyle(style);
    m_randomColors = randomColors;
    m_label.pointSize = pointSize;
    m_label.color = color;
    Remeasure();
    PlaceAtRandom();
    m_direction = int(std::floor(NextRandom() * 4 + 1));
    m_label.visible = true;
    // A speed of thousands of screens a tick (a stored 1e10) or below 0 would carry the label
    // beyond what a pixel position can hold; moving a screen a tick is already a blur.
    m_speed = speed;
    m_step = std::clamp(speed, 0.0, longestMove());
    m_motion->Start(*this);
}

void SaverMotion::FitFont() {
    if (m_label.width > m_formWidth) {
        m_label.pointSize = kFittedPointSize;
        Remeasure();
    }
}

int SaverMotion::Tick(double ticks) {
    return m_motion->Step(*this, ticks);
}

void SaverMotion::CycleColor(double ticks) {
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
    BounceMotion::Move(*this, ticks);
}

void SaverMotion::ScrollStep(double ticks) {
    ScrollMotion::Move(*this, ticks);
}

int SaverMotion::AppearStep() {
    return AppearMotion::Move(*this);
}

} // namespace kudora
