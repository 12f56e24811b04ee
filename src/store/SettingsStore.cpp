// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SettingsStore.h"

#include "store/IniDocument.h"
#include "store/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QtDebug>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace kudora {

namespace {

// Long enough for the other program's save; short enough that a stuck holder is told soon.
constexpr std::chrono::milliseconds kLockWait{3000};

// The lock is a file of its own because SettingsFile::Replace() renames a new file over the
// settings: a flock taken on the settings file would stay with the replaced one and keep out no
// one who opens the path afterwards.
QString lockPath(const QString &file) {
    return file + QStringLiteral(".lock");
}

// The programs read the file often; each problem with it is told once per process.
void warnOnce(const QString &key, const QString &message) {
    static QMutex mutex;
    static QSet<QString> told;
    {
        // Held only for the lookup and the insert. The warning goes out after the mutex is
        // released, so a message handler that reads settings itself can come back here without a
        // deadlock.
        const QMutexLocker locker(&mutex);
        if (told.contains(key))
            return;
        told.insert(key);
    }
    qWarning().noquote() << message;
}

void reportUnreadable(const QString &path, const IniDocument &document) {
    const QList<int> lines = document.UnreadableLines();
    if (lines.isEmpty())
        return;
    // The first few are enough to find the place; a file of junk would make a page of numbers.
    constexpr qsizetype kShown = 5;
    QStringList numbers;
    for (const int line : lines.first(qMin(lines.size(), kShown)))
        numbers << QString::number(line);
    if (lines.size() > kShown)
        numbers.back() +=
            QCoreApplication::translate("SettingsStore", " and %1 more").arg(lines.size() - kShown);
    const QString message =
        lines.size() == 1
            ? QCoreApplication::translate("SettingsStore",
                                          "%1 line %2 cannot be read; it is kept as it is.")
            : QCoreApplication::translate("SettingsStore",
                                          "%1 lines %2 cannot be read; they are kept as they are.");
    // The key hashes the unreadable text, not the line numbers: the same text is not told again
    // when it moves to other lines, while changed text is. Both arguments go into one arg() call,
    // so a "%2" within the path is left alone.
    warnOnce(path + u'\n' + QString::number(qHash(document.UnreadableText())),
             message.arg(path, numbers.join(QStringLiteral(", "))));
}

// Takes no lock: writers rename a complete file into place, so a reader opens either the old or
// the new one. A failed read gives an empty document, which is why UpdateSection() does its own
// reading: it must stop there, not save over what it could not read.
IniDocument readDocument(const QString &path) {
    SettingsFile file(path);
    QByteArray bytes;
    if (!file.Read(bytes)) {
        warnOnce(
            path + u'\n' + file.Problem(),
            QCoreApplication::translate("SettingsStore", "The settings in %1 are not read: %2.")
                .arg(path, file.Problem()));
        return IniDocument();
    }
    IniDocument document(bytes);
    reportUnreadable(path, document);
    return document;
}

} // namespace

// The file is read and parsed on each call, so changes by other processes show at once. Two calls
// may see different files; ReadSection() takes its values from one read. The default also serves
// when the file cannot be read.
QString SettingsStore::ReadSetting(const QString &application, const QString &section,
                                   const QString &key, const QString &defaultValue) const {
    return readDocument(Location(application)).Section(section).value(key, defaultValue);
}

QHash<QString, QString> SettingsStore::ReadSection(const QString &application,
                                                   const QString &section) const {
    return readDocument(Location(application)).Section(section);
}

bool SettingsStore::WriteSetting(const QString &application, const QString &section,
                                 const QString &key, const QString &value) {
    return WriteSettings(application, section, {{key, value}});
}

bool SettingsStore::WriteSettings(const QString &application, const QString &section,
                                  const Entries &entries) {
    return UpdateSection(application, section,
                         [&](const QHash<QString, QString> &) { return entries; });
}

// The folder comes first because the lock file is created in it. The lock then lasts until the
// return, covering read, change and replacement. `change` runs under it and must not write the
// same application's settings: flock treats a second open as another holder, so that write would
// wait 3000 ms and fail.
bool SettingsStore::UpdateSection(
    const QString &application, const QString &section,
    const std::function<Entries(const QHash<QString, QString> &onDisk)> &change) {
    m_lastError.clear();
    const QString path = Location(application);
    const auto fail = [&](const QString &problem) {
        m_lastError =
            QCoreApplication::translate("SettingsStore", "Cannot save the settings to %1: %2.")
                .arg(path, problem);
        return false;
    };
    if (const QString problem = MakeUserFolder(QFileInfo(path).path()); !problem.isEmpty())
        return fail(problem);
    const FileLock lock(lockPath(path), kLockWait);
    if (!lock.Locked())
        return fail(lock.Problem());

    SettingsFile file(path);
    QByteArray bytes;
    if (!file.Read(bytes))
        return fail(file.Problem());
    IniDocument document(bytes);
    reportUnreadable(path, document);
    bool changed = false;
    // Set() stands left of the || so that it runs for each entry; the other way round, the first
    // change would skip the rest.
    for (const auto &[key, value] : change(document.Section(section)))
        changed = document.Set(section, key, value) || changed;
    // When no entry changed anything, the file is neither copied, synced nor created, and the call
    // still succeeds.
    if (changed && !file.Replace(document.Text()))
        return fail(file.Problem());
    return true;
}

bool SettingsStore::DeleteAppSettings(const QString &application) {
    m_lastError.clear();
    const QString path = Location(application);
    // Without the folder there is nothing to remove, and the lock file could not be created in it.
    if (!QFileInfo::exists(QFileInfo(path).path()))
        return true;
    const auto fail = [&](const QString &problem) {
        m_lastError =
            QCoreApplication::translate("SettingsStore", "Cannot remove the settings in %1: %2.")
                .arg(path, problem);
        return false;
    };
    const FileLock lock(lockPath(path), kLockWait);
    if (!lock.Locked())
        return fail(lock.Problem());
    // A link goes, not the file it leads to: that file is the user's own arrangement.
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    // lstat looks at the link itself, so a link whose target is gone is still found and removed.
    if (::lstat(name, &status) == 0) {
        if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
            return fail(QCoreApplication::translate("SettingsStore", "it is not a regular file"));
        if (::unlink(name) != 0)
            return fail(ErrorText(errno));
    } else if (errno != ENOENT) {
        return fail(ErrorText(errno));
    }
    // Removed while held: a process waiting on it finds it gone and locks a new one.
    ::unlink(QFile::encodeName(lockPath(path)));
    return true;
}

QString SettingsStore::Location(const QString &application) {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative folder would depend on where the program was started; the XDG rules ignore it.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    // With XDG_CONFIG_HOME set to "/cfg/", "Kudorix" gives "/cfg/Kudorix/Kudorix.conf": cleanPath
    // folds the doubled slash.
    return QDir::cleanPath(config + u'/' + application + u'/' + application +
                           QStringLiteral(".conf"));
}

} // namespace kudora
