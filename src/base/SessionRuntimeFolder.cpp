// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/SessionRuntimeFolder.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace kudora {

QString SessionRuntimeFolder::UsersFolder(const QString &base, uint uid) {
    const QString folder = base + u'/' + QString::number(uid);
    struct stat info {};
    // lstat: a link could lead anywhere, the login manager's folder is a folder.
    if (lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != uid || (info.st_mode & 0777) != 0700)
        return {};
    return folder;
}

void SessionRuntimeFolder::AdoptWhenUnset(const QString &base) {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const QString folder = UsersFolder(base, getuid());
    if (!folder.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

} // namespace kudora
