// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/RecordSet.h"
#include "compliments/TableData.h"

#include <QString>
#include <memory>

namespace kudora {

// The compliment database, opened read-only and shared, checked and read at open but for the
// compliment texts: those stay in the file, kept open, and are read when a compliment is
// looked at. A database that breaks a rule is refused with a message naming the file and the
// fault, and what to do where the user can do something.
class ComplimentDatabase {
public:
    // How much is read and checked at open. Whole, for a program that picks again and again:
    // the whole file checked, and every column of the compliments but the texts read. OnePick,
    // for `kudorix --tell`: the numbers only, the rest of a row read when a draw lands on it,
    // and no check of the whole file. Both refuse a file whose tables cannot be read; Whole
    // also refuses damage where one pick does not look (an index, the rows not drawn).
    // Thorough, for kudora-db check: Whole, and SQLite's full integrity check, which also
    // compares every index with its table (the programs read no index, so they leave that out:
    // it takes many times as long). A large file gets the quick check only.
    enum class Reading { Whole, OnePick, Thorough };

    static ComplimentDatabase Open(const QString &path, Reading reading = Reading::Whole);

    bool isOpen() const { return m_faults.isEmpty(); }
    // Whether the indexes were compared with their tables (Thorough, and not too large).
    bool indexesChecked() const { return m_indexesChecked; }
    const QString &path() const { return m_path; }

    // Every fault found, each a short phrase ("the table Comps holds no compliments").
    const QStringList &faults() const { return m_faults; }
    // One sentence for the user, naming the file and the first fault.
    QString errorText() const;

    // A cursor of its own over a table: "Comps" or "Types". Null when the database is not open.
    std::unique_ptr<RecordSet> OpenRecordSet(const QString &table, QObject *parent = nullptr) const;

    // What a restriction can be: "No Restriction" first (unless a type of that name has its own
    // place), then every type name in the table's order. Just "No Restriction" when not open.
    QStringList RestrictionChoices() const;

    std::shared_ptr<const TableData> comps() const { return m_comps; }
    std::shared_ptr<const TableData> types() const { return m_types; }

private:
    QString m_path;
    QStringList m_faults;
    bool m_indexesChecked = false;
    std::shared_ptr<const TableData> m_comps;
    std::shared_ptr<const TableData> m_types;
};

} // namespace kudora
