// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/ComplimentSession.h"

#include "compliments/DatabaseSchema.h"
#include "compliments/RecordSet.h"

namespace kudora {

// Opens the database and keeps it together with its two record sets and the picker that works on
// them. If the database is refused, the sets and the picker stay null, and TypeNames and Tell give
// empty results. The picker refers to the caller's memory and random source, which must outlive
// the session.
ComplimentSession::ComplimentSession(const QString &path, ComplimentPicker::Variant variant,
                                     RecentCompliments &memory, RandomSource &random,
                                     ComplimentDatabase::Reading reading)
    : m_db(ComplimentDatabase::Open(path, reading)) {
    if (!m_db.isOpen())
        return;
    m_comps = m_db.OpenRecordSet(QString::fromLatin1(schema::kComps));
    m_types = m_db.OpenRecordSet(QString::fromLatin1(schema::kTypes));
    // Both sets can be dereferenced: OpenRecordSet gives null only for a closed database or
    // another table name.
    m_picker = std::make_unique<ComplimentPicker>(variant, *m_comps, *m_types, memory, random);
}

ComplimentSession::~ComplimentSession() = default;

QStringList ComplimentSession::TypeNames() const {
    return m_types ? m_types->ColumnValues(QString::fromLatin1(schema::kTypeText)) : QStringList();
}

PickResult ComplimentSession::Tell(Gender gender, const QString &typeName) {
    if (!m_picker)
        return {};
    return m_picker->PickCompliment(GenderCode(gender), typeName);
}

} // namespace kudora
