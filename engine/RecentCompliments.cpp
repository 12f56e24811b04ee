// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentCompliments.h"

#include "SettingsStore.h"

namespace kudora {

namespace {
const QString kSection = QStringLiteral("Startup");
const QString kApplication = QString::fromLatin1(SettingsStore::kApplication);
} // namespace

QString RecentCompliments::KeyName(int position) {
    return QStringLiteral("RememberedComp%1").arg(position);
}

void RecentCompliments::Load(const SettingsStore &store) {
    Load(store.ReadSection(kApplication, kSection));
}

// Key n fills index n - 1. A missing key reads as empty, so that position keeps the text it had
// before the load.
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
        // Positions keep their numbers across gaps: with position 2 empty, the keys end in 1 and
        // 3, and a later Load puts each text back in its place.
        if (!text.isEmpty())
            entries.append({KeyName(n), text});
    }
    return entries;
}

bool RecentCompliments::Save(SettingsStore &store) const {
    return store.WriteSettings(kApplication, kSection, Entries());
}

void RecentCompliments::Insert(const QString &text) {
    // Runs from the oldest end down; going upward would copy the newest text into every position.
    // A text already remembered is not looked for, so it can stand in two positions.
    for (std::size_t i = kSize - 1; i > 0; --i)
        m_texts[i] = m_texts[i - 1];
    m_texts[0] = text;
}

bool RecentCompliments::Contains(const QString &text) const {
    for (const QString &remembered : m_texts) {
        if (remembered == text)
            return true;
    }
    return false;
}

} // namespace kudora
