// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

namespace kudora {

// Uniform numbers in [0, 1) for the picker's draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double NextUnit() = 0;
};

// One generator seeded once from the clock and the system's entropy: reseeding before every
// draw could repeat a value within one clock tick.
class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    double NextUnit() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_unit{0.0, 1.0};
};

} // namespace kudora
