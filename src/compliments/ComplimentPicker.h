// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kudora {

class RandomSource;
class RecentCompliments;
class RecordSet;

// What a pick found: the compliment it ended on, whether that one qualified (the saver shows
// the one it ended on either way), and how many candidates it examined.
struct PickResult {
    bool found = false;
    QString text;
    int examined = 0;
};

// Chooses a random compliment under a gender code, a type and the recent-compliment memory,
// and leaves it the current record of the compliment record set. The main program and the
// saver differ only where a search comes up empty.
class ComplimentPicker {
public:
    enum class Variant { MainProgram, Saver };

    // A pick examines the first candidate and at most this many redrawn ones.
    static constexpr int kMaxRedraws = 350;

    ComplimentPicker(Variant variant, RecordSet &comps, RecordSet &types, RecentCompliments &memory,
                     RandomSource &random);

    // An empty `sex` picks as "B". A type name that names no type lifts the type restriction.
    PickResult PickCompliment(const QString &sex, const QString &typeName);

    // How many candidates the last pick examined.
    int lastExamined() const { return m_examined; }

    // The qualification test on the current record of `comps`.
    static bool Qualifies(const RecordSet &comps, const QString &sex,
                          std::optional<qint16> designator, const RecentCompliments &memory);

private:
    // Column positions in the compliment table, looked up once per picker.
    struct Columns {
        int number = -1;
        int compliment = -1;
        std::array<int, 3> genders{};
        std::array<int, 10> types{};
        static Columns Of(const RecordSet &comps);
    };
    static bool qualifies(const RecordSet &comps, const Columns &columns, const QString &sex,
                          std::optional<qint16> designator, const RecentCompliments &memory);
    // False when no record has the number drawn.
    bool drawCandidate(int count);
    std::optional<qint16> typeRestriction(const QString &typeName);

    Variant m_variant;
    RecordSet &m_comps;
    RecordSet &m_types;
    RecentCompliments &m_memory;
    RandomSource &m_random;
    Columns m_columns;
    int m_examined = 0;
};

} // namespace kudora
