// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kudora {

class SessionAutostart;
class SettingsStore;
class ShellOpener;

// The commands that reach outside the program: the screen saver, the help, the home page, and
// removing Kudora's settings, each with the message boxes that tell how it went. Their boxes
// belong to `parent` while it is visible.
class ProgramCommands {
public:
    struct Folders {
        QString system;   // where the saver is; empty: beside the program
        QString program;  // the running program's folder
        QString data;     // the installed data folder
        QString language; // the windows' language: its pages ("KUDORIX.de.html") come first
    };
    ProgramCommands(Folders folders, ShellOpener &opener, SessionAutostart &autostart,
                    SettingsStore &store, QWidget &parent);

    // Starts the saver with one argument ("/s", "/c"); a box says when it cannot.
    void StartSaver(const QString &argument);
    // A document of the program: in the stored program folder `appPath` where it is, else
    // beside the program, else in the data folder; in each, the one in the windows' language
    // first.
    QString ProgramFile(const QString &name, const QString &appPath) const;
    // Opens a document or address with the desktop; a box names what went wrong.
    void ShellOpenChecked(const QString &target);
    void OpenHelp(const QString &appPath);
    void OpenWebPage(const QString &appPath);
    // Asks first; on Yes removes the session start entry and every setting, says what could
    // not be removed, and returns true: the program then ends without saving. `beforeReport`
    // runs between the removal and the final box.
    template <typename BeforeReport> bool RemoveSettings(BeforeReport beforeReport) {
        if (!confirmRemoval())
            return false;
        const QStringList left = removeAll();
        beforeReport();
        reportRemoval(left);
        return true;
    }

private:
    bool confirmRemoval();
    QStringList removeAll();
    void reportRemoval(const QStringList &left);
    QWidget *boxParent() const;

    Folders m_folders;
    ShellOpener &m_opener;
    SessionAutostart &m_autostart;
    SettingsStore &m_store;
    QWidget &m_parent;
};

} // namespace kudora
