// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Gender.h"
#include "compliments/ComplimentDatabase.h"
#include "compliments/ComplimentPicker.h"

#include <QStringList>
#include <memory>

namespace kudora {

// One program's compliments: its database, the picker over it and the memory it keeps, made
// in one place for the window, the saver and `kudorix --tell`.
class ComplimentSession {
public:
    // Opens the database at `path`; picks go through `memory` and `random`, which must outlive
    // this object.
    ComplimentSession(const QString &path, ComplimentPicker::Variant variant,
                      RecentCompliments &memory, RandomSource &random,
                      ComplimentDatabase::Reading reading = ComplimentDatabase::Reading::Whole);
    ~ComplimentSession();

    bool isOpen() const { return m_db.isOpen(); }
    const ComplimentDatabase &database() const { return m_db; }
    // One sentence for the user when the database cannot be used.
    QString errorText() const { return m_db.errorText(); }

    // The choices of a type restriction, "No Restriction" first.
    QStringList RestrictionChoices() const { return m_db.RestrictionChoices(); }
    // The types' names in the table's order.
    QStringList TypeNames() const;

    // A compliment for `gender` and the type named; the memory
    // remembers it as the picker's variant says. Nothing found when the database is not open.
    PickResult Tell(Gender gender, const QString &typeName);

private:
    ComplimentDatabase m_db;
    std::unique_ptr<RecordSet> m_comps;
    std::unique_ptr<RecordSet> m_types;
    std::unique_ptr<ComplimentPicker> m_picker;
};

} // namespace kudora
