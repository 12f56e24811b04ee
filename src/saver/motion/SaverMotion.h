// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Design.h"
#include "saver/motion/MotionStyle.h"
#include "settings/SaverSettings.h"

#include <QColor>
#include <QSizeF>
#include <functional>
#include <memory>

namespace kudora {

class ColorCycle;
class RandomSource;

// Where the compliment is and how it moves, in twips of the screen it moves on. One call per
// tick does a constant amount of work; the window draws what this leaves behind. The style in
// force (a MotionStyle) makes each step with the helpers below.
class SaverMotion {
public:
    // The size in twips of the compliment at a font size.
    using Measure = std::function<QSizeF(double pointSize)>;

    static constexpr double kFittedPointSize = 10;

    struct Label {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
        double pointSize = 18;
        bool visible = false;
        QColor color = QColor(kDefaultComplimentRgb);
    };

    SaverMotion(RandomSource &random, ColorCycle &colors, Measure measure);
    ~SaverMotion();

    // The load step: screen size, style, speed, colours, a random place and direction.
    void Start(int formWidth, int formHeight, SaverStyle style, double speed, bool randomColors,
               double pointSize, const QColor &color);
    // The text changed: the label takes its new size where it stands.
    void Remeasure();

    // The length of one tick of a style at the display's frame rate: Step twips per tick were
    // meant for a timer that fired about 64 times a second.
    static constexpr double kTickMs = 1000.0 / 64;

    // One tick of the style in force, or the part `ticks` of one (or more): a style at the
    // frame rate moves by Step x ticks and cycles the colour once per whole tick, so the speed
    // on screen does not depend on how often the display is drawn. Returns the motion timer's
    // next interval in ms for a style that keeps its own pace (which always takes a whole
    // step); 0 keeps the interval.
    int Tick(double ticks = 1);
    // The style sets the motion timer's interval from its steps.
    bool keepsOwnPace() const { return SaverStyleDescription::Of(m_style).keepsOwnPace; }
    // One step of "Bounce", "Scroll" or "Appear", whatever the style in force.
    void BounceStep(double ticks = 1);
    void ScrollStep(double ticks = 1);
    int AppearStep();

    // What the styles move the label with.
    // A label wider than the screen drops to 10 points, once.
    void FitFont();
    double NextRandom() const;
    // The label somewhere on the screen, at random.
    void PlaceAtRandom();
    // With colours cycling, the colour steps on once per whole tick; parts add up.
    void CycleColor(double ticks);
    // How far `ticks` carry the label: Step twips each, at most a screen's larger side.
    double distance(double ticks) const;
    // Keeps the label within a move of the screen, where its pixel places fit an int.
    void KeepInReach();

    const Label &label() const { return m_label; }
    Label &label() { return m_label; }
    int direction() const { return m_direction; }
    void setDirection(int direction) { m_direction = direction; }
    // Twips a tick: the speed, within 0 and the screen's larger side.
    double step() const { return m_step; }
    // The speed as given: a style of its own pace takes its pace from it.
    double speed() const { return m_speed; }
    bool randomColors() const { return m_randomColors; }
    SaverStyle style() const { return m_style; }
    int formWidth() const { return m_formWidth; }
    int formHeight() const { return m_formHeight; }

private:
    // The longest move one call makes: a screen's larger side.
    double longestMove() const;

    RandomSource &m_random;
    ColorCycle &m_colors;
    Measure m_measure;
    Label m_label;
    SaverStyle m_style = kDefaultSaverStyle;
    std::unique_ptr<MotionStyle> m_motion;
    double m_speed = 0;
    double m_step = 0; // twips a tick
    bool m_randomColors = false;
    int m_direction = 1;
    double m_colorTicks = 0; // parts of a tick not yet turned into colour steps
    int m_formWidth = 0;     // plain ints: screens wider than 32767 twips are common now
    int m_formHeight = 0;
};

} // namespace kudora
