// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/TellCommand.h"

#include "compliments/ComplimentSession.h"
#include "compliments/DatabaseLocator.h"
#include "compliments/DatabaseSchema.h"
#include "compliments/RandomSource.h"
#include "compliments/RecentCompliments.h"
#include "kudorix/logic/CommandLine.h"
#include "settings/MainSettings.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <cstdio>

namespace kudora {

int RunTellCommand(const MainCommandLine &line, const QString &workingDir,
                   const QString &programDir, const QString &dataDir, const QString &language) {
    const QString ownDir = DatabaseLocator::OwnFolder();
    const DatabaseLocator::Choice choice = DatabaseLocator::ChooseDatabase(
        DatabaseLocator::MainProgramCandidates(workingDir, ownDir, programDir, dataDir), language,
        ownDir);
    if (!choice.ownFault.isEmpty())
        std::fprintf(stderr, "kudorix: %s\n", qPrintable(choice.ownFault));
    const QString &path = choice.path;
    SettingsStore store;
    RecentCompliments memory;
    ClockSeededRandom random;
    // One pick: a row is read when a draw lands on it.
    ComplimentSession session(path, ComplimentPicker::Variant::MainProgram, memory, random, nullptr,
                              ComplimentDatabase::Reading::OnePick);
    if (!session.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(session.errorText()));
        return 2;
    }
    MainSettings values;
    LoadSettings(store, memory, values);

    const Gender gender = line.sex.value_or(values.Sex.value_or(Gender::Either));
    QString type = line.type;
    if (type.isEmpty())
        type = values.Restriction.isEmpty() ? QString::fromLatin1(schema::kNoRestriction)
                                            : values.Restriction;
    // A type named on the command line is a request, not a stored choice: a typing mistake
    // must not quietly lift the restriction.
    const QStringList known = session.TypeNames();
    if (!line.type.isEmpty() && line.type != QLatin1String(schema::kNoRestriction) &&
        !known.contains(line.type)) {
        std::fprintf(stderr, "kudorix: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "TellCommand", "there is no type \"%1\". The types are: %2")
                                    .arg(line.type, known.join(QStringLiteral(", ")))));
        return 2;
    }
    const PickResult pick = session.Tell(gender, type);
    if (!pick.found) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "TellCommand", "No compliments found for that criteria")));
        return 1;
    }
    const QByteArray text = pick.text.toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    // The compliment is said either way; a memory that cannot be kept would repeat it.
    if (!memory.Save(store)) {
        std::fflush(stdout);
        std::fprintf(stderr, "kudorix: %s\n", qPrintable(store.LastError()));
        return 3;
    }
    return 0;
}

} // namespace kudora
