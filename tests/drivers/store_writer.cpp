// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to the settings store from a process of its own, for the tests that share the store
// between processes.
//   store_writer keys SECTION PREFIX COUNT      keys PREFIX0.. with values "PREFIX-n"
//   store_writer forever SECTION KEY SIZE       rewrites KEY with SIZE copies of one letter
//   store_writer count SECTION KEY TIMES        adds 1 to the number in KEY, TIMES times
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    kudora::SettingsStore store;
    const QString application = QString::fromLatin1(kudora::SettingsStore::kApplication);
    if (args[1] == "keys") {
        const int count = args[4].toInt();
        for (int i = 0; i < count; ++i) {
            if (!store.WriteSetting(application, args[2], args[3] + QString::number(i),
                                    args[3] + "-" + QString::number(i)))
                return 1;
        }
        return 0;
    }
    if (args[1] == "count") {
        const int times = args[4].toInt();
        for (int i = 0; i < times; ++i) {
            const bool saved = store.UpdateSection(
                application, args[2], [&](const QHash<QString, QString> &onDisk) {
                    const int count = onDisk.value(args[3], QStringLiteral("0")).toInt();
                    return kudora::SettingsStore::Entries{{args[3], QString::number(count + 1)}};
                });
            if (!saved)
                return 1;
        }
        return 0;
    }
    if (args[1] == "forever") {
        const int size = args[4].toInt();
        std::puts("writing");
        std::fflush(stdout);
        for (int round = 0;; ++round) {
            const QChar letter(u'a' + round % 26);
            store.WriteSetting(application, args[2], args[3], QString(size, letter));
        }
    }
    return 2;
}
