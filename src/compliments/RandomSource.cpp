// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/RandomSource.h"

#include <chrono>

namespace kudora {

ClockSeededRandom::ClockSeededRandom() {
    std::random_device device;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32), device(),
                       device()};
    m_engine.seed(seed);
}

double ClockSeededRandom::NextUnit() {
    double u = m_unit(m_engine);
    // Some library versions can return the upper bound through rounding.
    return u < 1.0 ? u : 0.0;
}

} // namespace kudora
