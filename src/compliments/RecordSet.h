// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/TableData.h"

#include <QHash>
#include <QObject>
#include <memory>

namespace kudora {

// A read-only cursor over one table: a current record, found by field equality, with a
// notification that bound displays follow.
class RecordSet : public QObject {
    Q_OBJECT
public:
    explicit RecordSet(std::shared_ptr<const TableData> table, QObject *parent = nullptr);

    const QString &tableName() const { return m_table->name; }

    // Makes the last record current (no effect on an empty table).
    void MoveLast();
    int RecordCount() const { return int(m_table->rows.size()); }

    // Makes current the first record whose `field` equals `value`; numbers compare as numbers,
    // text exactly. Nothing found leaves the current record as it was and returns false.
    bool FindFirst(const QString &field, const QVariant &value);
    // The same, comparing every non-null value as text: "2020" finds a 2020 stored as a number.
    bool FindFirstText(const QString &field, const QString &text);

    // The field of the current record: text, integer or null (also with no current record).
    QVariant Field(const QString &field) const;
    // The same by column position, for callers that read many records (-1: none).
    int FieldIndex(const QString &field) const { return m_table->columnIndex(field); }
    QVariant Field(int column) const;

    int currentIndex() const { return m_current; }

    // One field of every record, in table order (the source of a type list).
    QStringList ColumnValues(const QString &field) const;

signals:
    void currentChanged();

private:
    void setCurrent(int row);
    struct Index {
        QHash<qint64, int> numbers; // whole numbers, the usual search key
        QHash<QString, int> others; // text and fractions, by EqualityKey
    };
    const Index &indexFor(int column);
    int scanFor(int column, const QVariant &value) const;

    std::shared_ptr<const TableData> m_table;
    int m_current = -1;
    QHash<int, Index> m_indexes;
    QHash<int, int> m_scans; // searches made along a column before it has an index

    // The fields last read from the database: a pick and the display after it read them once.
    mutable int m_fetchedRow = -1;
    mutable QVector<QVariant> m_fetched;
};

// The key under which equal values meet: numbers by value, text by its exact characters.
QString EqualityKey(const QVariant &value);

} // namespace kudora
