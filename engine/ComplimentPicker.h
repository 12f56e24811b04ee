#pragma once

#include <QString>
#include <optional>

namespace kudora {

class PickerView;
class RandomSource;
class RecentCompliments;
class RecordSet;

// Chooses a random compliment under a gender code, a type and the recent-compliment memory,
// and makes it the current record of the compliment record set. The main program and the saver
// differ only where a search comes up empty.
class ComplimentPicker {
public:
    enum class Variant { MainProgram, Saver };

    // A pick examines the first candidate and at most this many redrawn ones.
    static constexpr int kMaxRedraws = 350;

    ComplimentPicker(Variant variant, RecordSet &comps, RecordSet &types,
                     RecentCompliments &memory, RandomSource &random, PickerView *view = nullptr);

    // `sex` is the gender setting itself: an empty one becomes "B". A type name that names no
    // type lifts the type restriction. True when a qualifying compliment was found.
    bool PickCompliment(QString &sex, const QString &typeName);

    // How many candidates the last pick examined (for tests and benchmarks).
    int lastExamined() const { return m_examined; }

    // The qualification test on the current record of `comps`.
    static bool Qualifies(const RecordSet &comps, const QString &sex,
                          std::optional<qint16> designator, const RecentCompliments &memory);

private:
    void drawCandidate(int count);
    std::optional<qint16> typeRestriction(const QString &typeName);

    Variant m_variant;
    RecordSet &m_comps;
    RecordSet &m_types;
    RecentCompliments &m_memory;
    RandomSource &m_random;
    PickerView *m_view;
    int m_examined = 0;
};

} // namespace kudora
