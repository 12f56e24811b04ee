// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/OwnCompliments.h"

#include <QAbstractTableModel>

namespace kudora {

// The compliments in force as a table: the text, for whom, and the names of its types.
class ComplimentListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TextColumn, ForWhomColumn, TypesColumn, ColumnCount };

    explicit ComplimentListModel(QObject *parent = nullptr);

    void setContent(OwnContent content);
    const OwnContent &content() const { return m_content; }
    const OwnCompliment &compliment(int row) const { return m_content.compliments.at(row); }
    // The row of the compliment with that number, -1 when there is none.
    int rowOfNumber(int number) const;
    // The names of the types, in the compliment's order; a designator no type has, as its number.
    QString typeNames(const OwnCompliment &compliment) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    OwnContent m_content;
    QHash<int, QString> m_typeNames;
};

} // namespace kudora
