// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/RecentCompliments.h"

#include <algorithm>

namespace kudora {

// Keeps a fixed-size list of recent compliments, newest first, and turns it into settings entries
// numbered from 1 and back. Insert counts the texts not yet saved, and MergedWith uses that count
// to put them ahead of what is on disk.
QString RecentCompliments::KeyName(int position) {
    return QStringLiteral("RememberedComp%1").arg(position);
}

// An absent or empty entry leaves its slot as it was.
void RecentCompliments::Load(const QHash<QString, QString> &section) {
    for (int n = 1; n <= kSize; ++n) {
        const QString value = section.value(KeyName(n));
        if (!value.isEmpty())
            m_texts[std::size_t(n - 1)] = value;
    }
}

QList<std::pair<QString, QString>> RecentCompliments::Entries() const {
    QList<std::pair<QString, QString>> entries;
    for (int n = 1; n <= kSize; ++n) {
        const QString &text = m_texts[std::size_t(n - 1)];
        if (!text.isEmpty())
            entries.append({KeyName(n), text});
    }
    return entries;
}

RecentCompliments RecentCompliments::MergedWith(const QHash<QString, QString> &onDisk) const {
    RecentCompliments stored;
    stored.Load(onDisk);
    RecentCompliments merged;
    int filled = 0;
    // Skips empty and repeated texts, so the first occurrence decides the place and the result has
    // no gaps.
    const auto add = [&merged, &filled](const QString &text) {
        if (filled < kSize && !text.isEmpty() && !merged.Contains(text))
            merged.m_texts[std::size_t(filled++)] = text;
    };
    // With A unsaved before B, and C and B on disk, the result is A, C, B, given room for three.
    for (int i = 0; i < m_unsaved; ++i)
        add(m_texts[std::size_t(i)]);
    for (const QString &text : stored.m_texts)
        add(text);
    for (int i = m_unsaved; i < kSize; ++i)
        add(m_texts[std::size_t(i)]);
    return merged;
}

void RecentCompliments::Insert(const QString &text) {
    for (std::size_t i = kSize - 1; i > 0; --i)
        m_texts[i] = m_texts[i - 1];
    m_texts[0] = text;
    // Capped at the list's size, since MergedWith uses it as a bound for indexing.
    m_unsaved = std::min(m_unsaved + 1, int(kSize));
}

bool RecentCompliments::Contains(const QString &text) const {
    for (const QString &remembered : m_texts) {
        if (remembered == text)
            return true;
    }
    return false;
}

} // namespace kudora
