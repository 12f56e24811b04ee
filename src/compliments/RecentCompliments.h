// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <utility>

namespace kudora {

// The ten compliments shown last, position 1 the newest. Both programs keep them, in the
// settings' "Startup" (settings/StoredMemory.h): each save merges this run's picks into what
// the other wrote meanwhile.
class RecentCompliments {
public:
    static constexpr int kSize = 10;

    // From a stored section read whole: keys replace positions only when they hold text.
    void Load(const QHash<QString, QString> &section);
    // The keys a save writes, for a caller that writes them with others in one go.
    QList<std::pair<QString, QString>> Entries() const;
    // This run's picks since the last save first, newest first, then the memory stored in
    // `onDisk` (a "Startup" section read at the save), then this object's older positions;
    // ten at most, none twice. The result counts as saved: it has no picks of its own.
    RecentCompliments MergedWith(const QHash<QString, QString> &onDisk) const;

    // Moves every text one place on, dropping position 10; the text becomes position 1.
    void Insert(const QString &text);
    // Exact comparison with all ten positions, empty ones included.
    bool Contains(const QString &text) const;

    // Position 1 to 10.
    const QString &At(int position) const { return m_texts.at(std::size_t(position - 1)); }

    static QString KeyName(int position);

private:
    std::array<QString, kSize> m_texts;
    int m_unsaved = 0; // the newest positions that this run picked since its last save
};

} // namespace kudora
