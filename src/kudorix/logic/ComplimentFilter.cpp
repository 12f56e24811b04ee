// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/ComplimentFilter.h"

#include "kudorix/logic/ComplimentListModel.h"

namespace kudora {

// Narrows a ComplimentListModel to the rows that hold all the typed words; setWords stores them
// and has the rows tested again.
ComplimentFilter::ComplimentFilter(QObject *parent) : QSortFilterProxyModel(parent) {}

void ComplimentFilter::setWords(const QString &typed) {
    // Split before comparing, so an added space alone does not filter the table again.
    const QStringList words = typed.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words == m_words)
        return;
    m_words = words;
    invalidateFilter();
}

bool ComplimentFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    if (m_words.isEmpty())
        return true;
    const QAbstractItemModel *source = sourceModel();
    // The line break keeps a word from matching across the end of the text and the start of the
    // type names.
    const QString searched =
        source->index(sourceRow, ComplimentListModel::TextColumn, sourceParent).data().toString() +
        u'\n' +
        source->index(sourceRow, ComplimentListModel::TypesColumn, sourceParent).data().toString();
    for (const QString &word : m_words) {
        if (!searched.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

} // namespace kudora
