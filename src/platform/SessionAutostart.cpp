// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionAutostart.h"

#include "base/TextEscape.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace kudora {

namespace DesktopEntry {

QString QuoteExecArgument(const QString &argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    text.replace(u'%', QStringLiteral("%%"));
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
    return m_folder + QStringLiteral("/Kudora.desktop");
}

bool XdgSessionAutostart::Enable(const QString &programPath) {
    if (!QDir().mkpath(m_folder))
        return false;
    QSaveFile file(EntryPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(DesktopEntry::AutostartEntry(programPath).toUtf8());
    return file.commit();
}

bool XdgSessionAutostart::Disable() {
    return !QFile::exists(EntryPath()) || QFile::remove(EntryPath());
}

bool XdgSessionAutostart::IsEnabled() const {
    return QFile::exists(EntryPath());
}

} // namespace kudora
