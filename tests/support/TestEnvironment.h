// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

namespace kudora::test {

// A throw-away settings and data folder for one test program: XDG_CONFIG_HOME and
// XDG_DATA_HOME point into it, so no test ever reads or writes the user's own settings or
// compliments.
class TestEnvironment {
public:
    TestEnvironment();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Removes every stored setting, for a test that wants a first run.
    void clearSettings();

private:
    QTemporaryDir m_dir;
};

} // namespace kudora::test
