// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace kudora {

// The per-user store of text values, addressed by application, section and key. Both programs
// share it; every write reaches the disk at once, merged with what other processes wrote, and a
// file is replaced whole so a process killed mid-write never leaves a broken one. A write that
// fails leaves the file as it was and says why in LastError().
//
// The file is QSettings' INI form: files from older versions read the same, and a write changes
// the lines of its own keys only.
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
    // Reads the section as it is on the disk now and writes the entries `change` makes of it,
    // with no other process writing in between (for merging with what another process kept).
    // `change` is not called when the file cannot be locked or read.
    bool UpdateSection(const QString &application, const QString &section,
                       const std::function<Entries(const QHash<QString, QString> &onDisk)> &change);
    // Every key of a section with its text, read at once.
    QHash<QString, QString> ReadSection(const QString &application, const QString &section) const;

    // Removes every section and key of the application: its file (a link to the file: the link,
    // not the file it leads to) and the file's lock.
    bool DeleteAppSettings(const QString &application);

    // After a write that failed: one sentence naming the file and what is wrong, for the user.
    // Empty after a write that succeeded.
    QString LastError() const { return m_lastError; }

    // Where the application's values are kept (for messages and tests).
    static QString Location(const QString &application);

private:
    QString m_lastError;
};

} // namespace kudora
