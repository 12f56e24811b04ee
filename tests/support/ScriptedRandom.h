// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/RandomSource.h"

#include <QList>

namespace kudora::test {

// Draws that a test chooses, in turn; the last one repeats when the script runs out.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values) : m_values(std::move(values)) {}
    double NextUnit() override {
        const double value = m_values.value(m_next, m_values.isEmpty() ? 0.0 : m_values.last());
        ++m_next;
        ++m_draws;
        return value;
    }
    int draws() const { return m_draws; }

private:
    QList<double> m_values;
    int m_next = 0;
    int m_draws = 0;
};

// The record numbered `number` of `count`: the unit draw that lands on it.
inline double drawFor(int number, int count) {
    return (number - 0.5) / count;
}

} // namespace kudora::test
