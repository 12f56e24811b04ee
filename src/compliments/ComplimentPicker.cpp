// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/ComplimentPicker.h"

#include "base/NumberText.h"
#include "compliments/DatabaseSchema.h"
#include "compliments/RandomSource.h"
#include "compliments/RecentCompliments.h"
#include "compliments/RecordSet.h"

#include <cmath>

namespace kudora {

namespace {

// Picks a compliment by drawing record numbers at random and testing each record until one
// qualifies or the redraws run out. PickCompliment first turns the type name into a designator;
// then drawCandidate moves the compliment record set and qualifies reads whatever record is
// current there. The text of a successful pick goes into the recent memory, which makes later
// picks refuse it. The picker keeps references to both record sets, the memory and the random
// source, so they must outlive it.
bool isNumber(const QVariant &value) {
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double;
}

// Numbers compare by value whether the database stored a number or the text of one.
std::optional<double> numericValue(const QVariant &field) {
    if (isNumber(field))
        return field.toDouble();
    // The text "3" thus equals the number 3. Null and text that is no number give no value.
    if (field.typeId() == QMetaType::QString)
        return StrictNumber(field.toString());
    return std::nullopt;
}

} // namespace

ComplimentPicker::Columns ComplimentPicker::Columns::Of(const RecordSet &comps) {
    Columns columns;
    columns.number = comps.FieldIndex(QString::fromLatin1(schema::kNumber));
    columns.compliment = comps.FieldIndex(QString::fromLatin1(schema::kCompliment));
    // Field names count from 1 and the array from 0.
    for (int i = 0; i < schema::kGenderFields; ++i)
        columns.genders[std::size_t(i)] = comps.FieldIndex(schema::GenderField(i + 1));
    for (int i = 0; i < schema::kTypeFields; ++i)
        columns.types[std::size_t(i)] = comps.FieldIndex(schema::TypeField(i + 1));
    return columns;
}

ComplimentPicker::ComplimentPicker(Variant variant, RecordSet &comps, RecordSet &types,
                                   RecentCompliments &memory, RandomSource &random)
    : m_variant(variant), m_comps(comps), m_types(types), m_memory(memory), m_random(random),
      m_columns(Columns::Of(comps)) {}

bool ComplimentPicker::Qualifies(const RecordSet &comps, const QString &sex,
                                 std::optional<qint16> designator,
                                 const RecentCompliments &memory) {
    // Looks the columns up on each call; a pick uses the positions kept in m_columns instead.
    return qualifies(comps, Columns::Of(comps), sex, designator, memory);
}

// Null fields take part in no comparison: they neither match nor mismatch.
bool ComplimentPicker::qualifies(const RecordSet &comps, const Columns &columns, const QString &sex,
                                 std::optional<qint16> designator,
                                 const RecentCompliments &memory) {
    bool gender = false;
    for (int column : columns.genders) {
        const QVariant field = comps.Field(column);
        if (field.typeId() == QMetaType::QString && field.toString() == sex) {
            gender = true;
            break;
        }
    }
    if (!gender)
        return false;
    if (designator) {
        bool type = false;
        for (int column : columns.types) {
            const QVariant field = comps.Field(column);
            // An empty optional never equals a double, so a null or non-numeric field cannot
            // match.
            if (numericValue(field) == double(*designator)) {
                type = true;
                break;
            }
        }
        if (!type)
            return false;
    }
    // Read last, since the database leaves the texts in the file until they are looked at: a
    // record refused on gender or type costs no such read.
    const QVariant text = comps.Field(columns.compliment);
    if (text.isNull())
        return false;
    return !memory.Contains(text.toString());
}

bool ComplimentPicker::drawCandidate(int count) {
    const double u = m_random.NextUnit();
    // Maps the unit number to 1..count: with 200 records, 0.5 gives floor(100) + 1 = 101. A draw
    // of exactly 1.0 would give 201, which the check below brings back to 200.
    int r = int(std::floor(u * count)) + 1;
    if (r > count)
        r = count;
    static const QString number = QString::fromLatin1(schema::kNumber);
    return m_comps.FindFirst(number, QVariant(qlonglong(r)));
}

std::optional<qint16> ComplimentPicker::typeRestriction(const QString &typeName) {
    // Type names are text, whatever the database stored them as.
    if (!m_types.FindFirstText(QString::fromLatin1(schema::kTypeText), typeName))
        return std::nullopt;
    const std::optional<double> designator =
        numericValue(m_types.Field(QString::fromLatin1(schema::kTypeDesignator)));
    // Designator 0 is the entry for no restriction, so it lifts the type test just as an unknown
    // name does.
    if (!designator || *designator == 0.0)
        return std::nullopt;
    return static_cast<qint16>(qint64(*designator));
}

PickResult ComplimentPicker::PickCompliment(const QString &sex, const QString &typeName) {
    int attempts = 0;
    const std::optional<qint16> designator = typeRestriction(typeName);
    m_comps.MoveLast();
    const int count = m_comps.RecordCount();
    const QString code = sex.isEmpty() ? QStringLiteral("B") : sex;

    bool found = false;
    m_examined = 0;
    if (count > 0) {
        // A number no record has is a candidate refused, and counts as a try.
        bool drawn = drawCandidate(count);
        for (;;) {
            ++m_examined;
            // After a failed draw the current record is not the one asked for, so it must not be
            // tested.
            if (drawn && qualifies(m_comps, m_columns, code, designator, m_memory)) {
                found = true;
                break;
            }
            drawn = drawCandidate(count);
            // Counts redraws, not candidates. The 351st redraw ends the loop before it is
            // examined, so a failed pick has examined 351 candidates (the first and 350 redrawn)
            // and the text below is read after that last, untested draw.
            if (++attempts > kMaxRedraws)
                break;
        }
    }

    const QString shown = m_comps.Field(m_columns.compliment).toString();
    // The saver shows the one it ended on either way, and remembers it as shown.
    if (found || m_variant == Variant::Saver)
        m_memory.Insert(shown);
    return {found, shown, m_examined};
}

} // namespace kudora
