// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"

#include <QDir>
#include <QStandardPaths>

namespace kudora::test {

TestEnvironment::TestEnvironment() {
    Q_ASSERT(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    // The user's own compliments are found before the bundled ones: never the tester's.
    QDir(m_dir.path()).mkpath(QStringLiteral("share"));
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("share")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(false);
}

void TestEnvironment::clearSettings() {
    QDir(m_dir.filePath(QStringLiteral("config"))).removeRecursively();
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
}

} // namespace kudora::test
