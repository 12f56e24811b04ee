// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace kudora::test {

// Small databases made with plain SQL, so a test can build exactly the shape it needs, also
// shapes the programs must refuse.
class FixtureDatabase {
public:
    explicit FixtureDatabase(QString path);

    // Runs SQL statements separated by ";"; fails the test on an error.
    FixtureDatabase &exec(const QString &sql);

    // The usual two tables with every column the programs read, and no rows.
    FixtureDatabase &createSchema();
    // A compliment: genders like "M,F,B" (empty for none), types like "1,3".
    FixtureDatabase &addCompliment(int number, const QString &text, const QString &genders,
                                   const QString &types = QString());
    // Appends a compliment numbered after the last one.
    FixtureDatabase &add(const QString &text, const QString &genders,
                         const QString &types = QString());
    FixtureDatabase &addType(const QString &name, int designator);

    const QString &path() const { return m_path; }

private:
    QString m_path;
    int m_next = 1;
};

} // namespace kudora::test
