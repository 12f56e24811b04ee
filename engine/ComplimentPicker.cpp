/*
 * Draws random record numbers until one lands on a compliment that fits the gender code, the type
 * and the recent memory, or the redraws run out. PickCompliment first turns the type name into a
 * designator, then alternates drawCandidate, which moves the compliment record set, with
 * Qualifies, which tests the record it stands on. The result is that current record itself, so its
 * text is read back after the loop for the memory.
 */
#include "ComplimentPicker.h"

#include "DatabaseSchema.h"
#include "PickerView.h"
#include "RandomSource.h"
#include "RecentCompliments.h"
#include "RecordSet.h"

#include <cmath>

namespace kudora {

namespace {

// Only these two types count as numbers; a variant holding an Int or text does not.
bool isNumber(const QVariant &value) {
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double;
}

// One equal field is enough. The comparison is exact and case-sensitive, and "B" is no wildcard:
// it needs a gender field that holds "B".
bool genderMatches(const RecordSet &comps, const QString &sex) {
    for (int i = 1; i <= schema::kGenderFields; ++i) {
        const QVariant field = comps.Field(schema::GenderField(i));
        if (field.typeId() == QMetaType::QString && field.toString() == sex)
            return true;
    }
    return false;
}

bool typeMatches(const RecordSet &comps, qint16 designator) {
    for (int i = 1; i <= schema::kTypeFields; ++i) {
        const QVariant field = comps.Field(schema::TypeField(i));
        if (isNumber(field) && field.toDouble() == double(designator))
            return true;
    }
    return false;
}

} // namespace

ComplimentPicker::ComplimentPicker(Variant variant, RecordSet &comps, RecordSet &types,
                                   RecentCompliments &memory, RandomSource &random,
                                   PickerView *view)
    : m_variant(variant), m_comps(comps), m_types(types), m_memory(memory), m_random(random),
      m_view(view) {}

bool ComplimentPicker::Qualifies(const RecordSet &comps, const QString &sex,
                                 std::optional<qint16> designator,
                                 const RecentCompliments &memory) {
    if (!genderMatches(comps, sex))
        return false;
    if (designator && !typeMatches(comps, *designator))
        return false;
    const QVariant text = comps.Field(QString::fromLatin1(schema::kCompliment));
    if (text.isNull())
        return false;
    // An empty but non-null text is turned away too while the memory still has an empty position,
    // since Contains compares those as well.
    return !memory.Contains(text.toString());
}

void ComplimentPicker::drawCandidate(int count) {
    const double u = m_random.NextUnit();
    // With a count of 10, a draw of 0.37 gives 3.7, floor 3, number 4. The clamp below keeps a
    // draw of 1.0 from giving 11.
    int r = int(std::floor(u * count)) + 1;
    if (r > count)
        r = count;
    m_comps.FindFirst(QString::fromLatin1(schema::kNumber), QVariant(qlonglong(r)));
}

std::optional<qint16> ComplimentPicker::typeRestriction(const QString &typeName) {
    if (!m_types.FindFirst(QString::fromLatin1(schema::kTypeText), QVariant(typeName)))
        return std::nullopt;
    const QVariant designator = m_types.Field(QString::fromLatin1(schema::kTypeDesignator));
    // A designator of 0 lifts the restriction just as an unknown type name does.
    if (!isNumber(designator) || designator.toDouble() == 0.0)
        return std::nullopt;
    return static_cast<qint16>(designator.toLongLong());
}

bool ComplimentPicker::PickCompliment(QString &sex, const QString &typeName) {
    const bool main = m_variant == Variant::MainProgram;
    if (main && m_view)
        m_view->SetBusy(true);

    int attempts = 0;
    const std::optional<qint16> designator = typeRestriction(typeName);
    m_comps.MoveLast();
    const int count = m_comps.RecordCount();
    if (sex.isEmpty())
        sex = QStringLiteral("B");
    const QString code = sex;

    bool found = false;
    m_examined = 0;
    if (count > 0) {
        drawCandidate(count);
        for (;;) {
            ++m_examined;
            if (Qualifies(m_comps, code, designator, m_memory)) {
                found = true;
                break;
            }
            drawCandidate(count);
            // Counted after the draw, so the 351st failure ends the loop on a record that was
            // drawn but not tested.
            if (++attempts > kMaxRedraws)
                break;
        }
    }

    const QString shown = m_comps.Field(QString::fromLatin1(schema::kCompliment)).toString();
    if (main) {
        if (m_view) {
            m_view->SetComplimentVisible(found);
            if (!found)
                m_view->ShowNoHits();
        }
        if (found)
            m_memory.Insert(shown);
        if (m_view)
            m_view->SetBusy(false);
    } else {
        // The saver remembers the current text even after a failed search; the main program stores
        // only a find.
        m_memory.Insert(shown);
    }
    return found;
}

} // namespace kudora
