// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionAutostart.h"

#include "base/TextEscape.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace kudora {

namespace DesktopEntry {

// Keeps the program's start at login as a desktop entry in an autostart folder, with the presence
// of the file as the on/off state. Enable writes the entry, its program path first quoted as an
// Exec argument and then escaped as a value. An entry may also lie under an older file name:
// Enable and Disable remove that one, IsEnabled counts it, and CarryOverOldEntry moves it to the
// current name.
QString QuoteExecArgument(const QString &argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    // A lone % would start a field code in an Exec line. So /opt/50% off/k becomes /opt/50%%
    // off/k, and its space then puts the whole in double quotes.
    text.replace(u'%', QStringLiteral("%%"));
    // An empty argument must be written as "" or it would vanish from the command.
    bool needsQuotes = text.isEmpty();
    for (const QChar c : text)
        needsQuotes = needsQuotes || reserved.contains(c);
    if (!needsQuotes)
        return text;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

QString EscapeValue(const QString &value) {
    return EscapeToOneLine(value);
}

QString AutostartEntry(const QString &programPath) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=Kudora\n"
                          "Comment=Compliments from the notification area\n"
                          "Exec=%1\n"
                          "Icon=kudorix\n"
                          "Terminal=false\n"
                          "Categories=Utility;\n"
                          "X-GNOME-Autostart-enabled=true\n"
                          // Lets the panel and its notification area come up first.
                          "X-GNOME-Autostart-Delay=5\n")
        .arg(EscapeValue(QuoteExecArgument(programPath)));
}

} // namespace DesktopEntry

XdgSessionAutostart::XdgSessionAutostart(QString folder)
    : m_folder(folder.isEmpty() ? DefaultFolder() : std::move(folder)) {}

QString XdgSessionAutostart::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString XdgSessionAutostart::EntryPath() const {
    return m_folder + QStringLiteral("/org.kudora.Kudorix.desktop");
}

QString XdgSessionAutostart::OldEntryPath() const {
    return m_folder + QStringLiteral("/Kudora.desktop");
}

namespace {
bool removeIfThere(const QString &path) {
    return !QFileInfo::exists(path) || QFile::remove(path);
}
} // namespace

bool XdgSessionAutostart::Enable(const QString &programPath) {
    if (!QDir().mkpath(m_folder))
        return false;
    QSaveFile file(EntryPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write makes commit() return false, and the entry already there stays as it was.
    file.write(DesktopEntry::AutostartEntry(programPath).toUtf8());
    // Two entries would start the program twice.
    return file.commit() && removeIfThere(OldEntryPath());
}

bool XdgSessionAutostart::Disable() {
    // Removed before the second test, so a failure here still lets the old entry be tried.
    const bool current = removeIfThere(EntryPath());
    return removeIfThere(OldEntryPath()) && current;
}

bool XdgSessionAutostart::IsEnabled() const {
    return QFileInfo::exists(EntryPath()) || QFileInfo::exists(OldEntryPath());
}

bool XdgSessionAutostart::CarryOverOldEntry() {
    if (!QFileInfo::exists(OldEntryPath()))
        return true;
    // The current entry wins when both exist; QFile::rename would not overwrite it.
    if (QFileInfo::exists(EntryPath()))
        return QFile::remove(OldEntryPath());
    return QFile::rename(OldEntryPath(), EntryPath());
}

} // namespace kudora
