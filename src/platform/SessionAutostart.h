// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// Starting the program with the user's session. One implementation per platform; the
// preferences dialog only says "on" or "off".
class SessionAutostart {
public:
    virtual ~SessionAutostart() = default;
    // Creates or rewrites the entry that starts `programPath`.
    virtual bool Enable(const QString &programPath) = 0;
    // Removes the entry; a missing one is no error.
    virtual bool Disable() = 0;
    virtual bool IsEnabled() const = 0;
};

// The XDG autostart entry in $XDG_CONFIG_HOME/autostart, named after the program's desktop id
// ("org.kudora.Kudorix.desktop"). Older versions wrote "Kudora.desktop": it counts as the entry
// until it is carried over, and is removed with it.
class XdgSessionAutostart : public SessionAutostart {
public:
    // `folder` empty: the user's autostart folder.
    explicit XdgSessionAutostart(QString folder = QString());
    bool Enable(const QString &programPath) override;
    bool Disable() override;
    bool IsEnabled() const override;
    QString EntryPath() const;
    QString OldEntryPath() const;
    // Moves an entry of an older version to the current name, keeping what the user changed in
    // it (a desktop's "disabled" mark, a delay); where both exist the current one wins.
    bool CarryOverOldEntry();

    static QString DefaultFolder();

private:
    QString m_folder;
};

namespace DesktopEntry {

// One Exec argument quoted by the Desktop Entry rules, so blanks, quotes, dollar signs and
// backslashes in it are plain characters; "%" is doubled, as field codes demand.
QString QuoteExecArgument(const QString &argument);
// A string value escaped for the file ("\\", "\n", "\t", "\r").
QString EscapeValue(const QString &value);
// The whole autostart entry for `programPath`.
QString AutostartEntry(const QString &programPath);

} // namespace DesktopEntry
} // namespace kudora
