// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <utility>

namespace kudora {

class SettingsStore;

// The ten compliments shown last, position 1 the newest; kept in "Startup" of the store.
class RecentCompliments {
public:
    static constexpr int kSize = 10;

    // Stored keys replace positions only when they hold text.
    void Load(const SettingsStore &store);
    // From a section already read whole.
    void Load(const QHash<QString, QString> &section);
    // Writes the non-empty positions; empty ones write and delete nothing.
    // False when the store could not be written.
    bool Save(SettingsStore &store) const;
    // The keys Save writes, for a caller that writes them with others in one go.
    QList<std::pair<QString, QString>> Entries() const;

    // Moves every text one place on, dropping position 10; the text becomes position 1.
    void Insert(const QString &text);
    // Exact comparison with all ten positions, empty ones included.
    bool Contains(const QString &text) const;

    // Position 1 to 10.
    const QString &At(int position) const { return m_texts.at(std::size_t(position - 1)); }

    static QString KeyName(int position);

private:
    std::array<QString, kSize> m_texts;
};

} // namespace kudora
