// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

namespace kudora {

// The compliments whose text or type names hold every word typed, in any order and letter
// case ("kind friend" finds "a kind word" of the type "Friendship").
class ComplimentFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ComplimentFilter(QObject *parent = nullptr);

    void setWords(const QString &typed);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QStringList m_words;
};

} // namespace kudora
