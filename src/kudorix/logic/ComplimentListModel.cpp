// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/ComplimentListModel.h"

#include "kudorix/logic/ForWhom.h"

namespace kudora {

// Serves an OwnContent as a read-only table with one row per compliment. setContent replaces
// everything at once and rebuilds the map from designator to type name, which typeNames uses for
// the types column. Rows follow the order of the content, so a row is only good until the next
// setContent, while rowOfNumber finds a compliment again by its number.
ComplimentListModel::ComplimentListModel(QObject *parent) : QAbstractTableModel(parent) {}

void ComplimentListModel::setContent(OwnContent content) {
    beginResetModel();
    m_content = std::move(content);
    m_typeNames.clear();
    for (const OwnType &type : std::as_const(m_content.types)) {
        // When two types share a designator, the first one's name is kept.
        if (!m_typeNames.contains(type.designator))
            m_typeNames.insert(type.designator, type.name);
    }
    endResetModel();
}

// Gives a row of this model; a view behind a sorting or filtering proxy has to map it first. With
// duplicate numbers the first row wins.
int ComplimentListModel::rowOfNumber(int number) const {
    for (int row = 0; row < m_content.compliments.size(); ++row) {
        if (m_content.compliments[row].number == number)
            return row;
    }
    return -1;
}

QString ComplimentListModel::typeNames(const OwnCompliment &compliment) const {
    QStringList names;
    // An unknown designator, say 7, shows as "7" rather than vanishing from the list.
    for (const int designator : compliment.types)
        names << m_typeNames.value(designator, QString::number(designator));
    return names.join(QStringLiteral(", "));
}

int ComplimentListModel::rowCount(const QModelIndex &parent) const {
    // A table has no children, so a valid parent has no rows; Qt's item models expect this.
    return parent.isValid() ? 0 : int(m_content.compliments.size());
}

int ComplimentListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ComplimentListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_content.compliments.size())
        return {};
    // The other two columns answer both roles with the same text.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const OwnCompliment &compliment = m_content.compliments[index.row()];
    switch (index.column()) {
    case TextColumn:
        // One line a row: the text after a line break would not show.
        return role == Qt::ToolTipRole ? compliment.text
                                       : QString(compliment.text).replace(u'\n', u' ');
    case ForWhomColumn:
        return ForWhom::Text(compliment.genders);
    case TypesColumn:
        return typeNames(compliment);
    default:
        return {};
    }
}

QVariant ComplimentListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers get no text from here.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case TextColumn:
        return tr("Compliment");
    case ForWhomColumn:
        return tr("For whom");
    case TypesColumn:
        return tr("Types");
    default:
        return {};
    }
}

} // namespace kudora
