// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/RecordSet.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kudora {

namespace {
// A number with no fraction, whatever type SQLite handed it over as. Whole numbers take the
// fast path in the indexes; everything else meets through EqualityKey.
std::optional<qint64> wholeNumber(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // An unsigned value above the qint64 maximum, such as 9223372036854775808, would turn
        // negative as a qint64, so it is no whole number here and EqualityKey writes out its
        // digits instead.
        if (value.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            return value.toLongLong();
        return std::nullopt;
    case QMetaType::Double: {
        const double d = value.toDouble();
        // 3.0 becomes 3 and so meets an integer 3, while 2.5 fails the first test. The bound stays
        // below 2^53, up to which a double holds whole numbers exactly; it also keeps infinity
        // from the cast, and NaN equals nothing.
        if (d == std::floor(d) && std::abs(d) < 9.0e15)
            return qint64(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}
} // namespace

// The prefix keeps the number 5 ("n5") apart from the text "5" ("s5"). Only an invalid value gives
// an empty key, which the searches skip; empty text still has the key "s".
QString EqualityKey(const QVariant &value) {
    if (!value.isValid())
        return {};
    if (const auto number = wholeNumber(value))
        return u'n' + QString::number(*number);
    // Seventeen significant digits tell any two different doubles apart.
    if (value.typeId() == QMetaType::Double)
        return u'n' + QString::number(value.toDouble(), 'g', 17);
    if (value.typeId() == QMetaType::ULongLong)
        return u'n' + QString::number(value.toULongLong());
    return u's' + value.toString();
}

RecordSet::RecordSet(std::shared_ptr<const TableData> table, QObject *parent)
    : QObject(parent), m_table(std::move(table)) {
    if (!m_table->rows.isEmpty())
        m_current = 0;
}

void RecordSet::setCurrent(int row) {
    // No signal for an unchanged row, which is why both searches put m_current at -1 before they
    // call this.
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged();
}

void RecordSet::MoveLast() {
    if (!m_table->rows.isEmpty())
        setCurrent(int(m_table->rows.size()) - 1);
}

// Built once for a column and kept, so it relies on the rows staying as they are. The reference
// points into m_indexes: use it before another column's index is inserted.
const RecordSet::Index &RecordSet::indexFor(int column) {
    auto it = m_indexes.find(column);
    if (it != m_indexes.end())
        return *it;
    Index index;
    for (int row = 0; row < m_table->rows.size(); ++row) {
        const QVariant value = m_table->value(row, column);
        if (const auto number = wholeNumber(value)) {
            // The first row wins: with 5 in rows 2 and 7 the index gives 2, as scanFor does.
            if (!index.numbers.contains(*number))
                index.numbers.insert(*number, row);
        } else if (const QString key = EqualityKey(value); !key.isEmpty()) {
            if (!index.others.contains(key))
                index.others.insert(key, row);
        }
    }
    return *m_indexes.insert(column, std::move(index));
}

// The first row in table order that the index would give for `value`.
int RecordSet::scanFor(int column, const QVariant &value) const {
    const auto number = wholeNumber(value);
    const QString key = number ? QString() : EqualityKey(value);
    for (int row = 0; row < m_table->rows.size(); ++row) {
        const QVariant field = m_table->value(row, column);
        if (const auto other = wholeNumber(field)) {
            if (number && *other == *number)
                return row;
        } else if (!number && !key.isEmpty() && EqualityKey(field) == key) {
            return row;
        }
    }
    return -1;
}

bool RecordSet::FindFirst(const QString &field, const QVariant &value) {
    const int column = m_table->columnIndex(field);
    if (column < 0 || value.isNull() || !value.isValid())
        return false;
    int row = -1;
    // The first few searches of a column read along it (one pick often makes one search);
    // making an index costs about as much as twenty, and pays for the many searches after.
    constexpr int kSearchesBeforeIndex = 8;
    // Searches 1 to 8 of a column scan it and the ninth builds its index. From then on the first
    // test fails, so the count stops at 9.
    if (!m_indexes.contains(column) && ++m_scans[column] <= kSearchesBeforeIndex) {
        row = scanFor(column, value);
    } else {
        const Index &index = indexFor(column);
        if (const auto number = wholeNumber(value))
            row = index.numbers.value(*number, -1);
        else
            row = index.others.value(EqualityKey(value), -1);
    }
    if (row < 0)
        return false;
    // Signal even when the same record is found again: a bound display must show it anew.
    m_current = -1;
    // The -1 was set without a signal, so listeners hear once, with the found row already current.
    setCurrent(row);
    return true;
}

bool RecordSet::FindFirstText(const QString &field, const QString &text) {
    const int column = m_table->columnIndex(field);
    if (column < 0)
        return false;
    // This reads along the column each time: the indexes keep the number 2020 and the text "2020"
    // apart, and here they must match.
    for (int row = 0; row < m_table->rows.size(); ++row) {
        const QVariant value = m_table->value(row, column);
        if (!value.isNull() && value.toString() == text) {
            m_current = -1;
            setCurrent(row);
            return true;
        }
    }
    return false;
}

QVariant RecordSet::Field(const QString &field) const {
    return Field(m_table->columnIndex(field));
}

QVariant RecordSet::Field(int column) const {
    if (column < 0 || m_current < 0 || column >= m_table->columns.size())
        return {};
    const int position = m_table->fetchedPosition(column);
    if (position < 0)
        return m_table->rows[m_current][column];
    // The row's fetched columns are read together and kept until a field is fetched for another
    // row. Nulls from a failed read are kept the same way.
    if (m_fetchedRow != m_current) {
        m_fetched = m_table->fetchRow(m_current);
        m_fetchedRow = m_current;
    }
    return m_fetched.value(position);
}

QStringList RecordSet::ColumnValues(const QString &field) const {
    QStringList values;
    const int column = m_table->columnIndex(field);
    if (column < 0)
        return values;
    values.reserve(m_table->rows.size());
    // A null becomes an empty string and is not left out, so a place in the list is also the row's
    // index.
    for (int row = 0; row < m_table->rows.size(); ++row)
        values.append(m_table->value(row, column).toString());
    return values;
}

} // namespace kudora
