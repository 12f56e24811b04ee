// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <utility>

namespace kudora {

// The per-user store of text values, addressed by application, section and key. Both programs
// share it; every write reaches the disk at once, merged with what other processes wrote, and a
// file is replaced whole so a process killed mid-write never leaves a broken one.
class SettingsStore {
public:
    static constexpr auto kApplication = "Kudorix";

    // The stored text, or `defaultValue` when the key is missing.
    QString ReadSetting(const QString &application, const QString &section, const QString &key,
                        const QString &defaultValue = QString()) const;

    // False when the store could not be written.
    bool WriteSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value);

    // Several keys of one section in one write: one lock and one replacement of the file
    // instead of one each. False when the store could not be written.
    using Entries = QList<std::pair<QString, QString>>;
    bool WriteSettings(const QString &application, const QString &section, const Entries &entries);
    // Every key of a section with its text, read at once.
    QHash<QString, QString> ReadSection(const QString &application, const QString &section) const;

    // Removes every section and key of the application, and its file once it is empty.
    bool DeleteAppSettings(const QString &application);

    // Where the application's values are kept (for messages and tests).
    static QString Location(const QString &application);
};

} // namespace kudora
