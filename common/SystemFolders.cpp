// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemFolders.h"

#include "PathText.h"

#include <QCoreApplication>

namespace kudora {

namespace {
// "/opt/app" becomes "/opt/app/" and "/" stays as it is. An empty folder stays empty, since a lone
// separator would name the root.
QString withSeparator(QString dir) {
    dir = StripNull(dir);
    if (dir.isEmpty())
        return {};
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}
} // namespace

QString GetSystemDir() {
    return withSeparator(QCoreApplication::applicationDirPath());
}

} // namespace kudora
