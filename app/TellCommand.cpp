// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TellCommand.h"

#include "CommandLine.h"
#include "ComplimentDatabase.h"
#include "ComplimentPicker.h"
#include "DatabaseLocator.h"
#include "DatabaseSchema.h"
#include "MainSettings.h"
#include "RandomSource.h"
#include "RecentCompliments.h"
#include "SettingsStore.h"

#include <cstdio>

namespace kudora {

// Exit codes: 0 when a compliment was printed and remembered, 1 when nothing matches, 2 for an
// unusable database or an unknown type, 3 when it was printed but the memory could not be saved.
int RunTellCommand(const MainCommandLine &line, const QString &workingDir,
                   const QString &programDir, const QString &dataDir) {
    const QString path = DatabaseLocator::FirstExisting(
        DatabaseLocator::MainProgramCandidates(workingDir, programDir, dataDir));
    const ComplimentDatabase db = ComplimentDatabase::Open(path);
    if (!db.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.errorText()));
        return 2;
    }
    SettingsStore store;
    RecentCompliments memory;
    MainSettings values;
    LoadSettings(store, memory, values);

    QString sex = line.sex.isEmpty() ? values.Sex : line.sex;
    QString type = line.type;
    // The command line goes first, then the stored restriction, then kNoRestriction, so a user
    // with neither gets the whole collection.
    if (type.isEmpty())
        type = values.Restriction.isEmpty() ? QString::fromLatin1(schema::kNoRestriction)
                                            : values.Restriction;
    auto comps = db.OpenRecordSet(QString::fromLatin1(schema::kComps));
    auto types = db.OpenRecordSet(QString::fromLatin1(schema::kTypes));
    // A type named on the command line is a request, not a stored choice: a typing mistake
    // must not quietly lift the restriction.
    const QStringList known = types->ColumnValues(QString::fromLatin1(schema::kTypeText));
    // The comparison is exact, letter case included. kNoRestriction passes even if the Types table
    // has no row for it, and a type that comes from the settings is not checked here.
    if (!line.type.isEmpty() && line.type != QLatin1String(schema::kNoRestriction) &&
        !known.contains(line.type)) {
        std::fprintf(stderr, "kudorix: there is no type \"%s\". The types are: %s\n",
                     qPrintable(line.type), qPrintable(known.join(QStringLiteral(", "))));
        return 2;
    }
    ClockSeededRandom random;
    ComplimentPicker picker(ComplimentPicker::Variant::MainProgram, *comps, *types, memory, random);
    // A successful pick leaves comps standing on the chosen record, which is why the text is read
    // from comps below and not from the picker.
    if (!picker.PickCompliment(sex, type)) {
        std::fprintf(stderr, "No compliments found for that criteria\n");
        return 1;
    }
    const QByteArray text =
        comps->Field(QString::fromLatin1(schema::kCompliment)).toString().toUtf8();
    // Written as UTF-8 bytes by length, whatever the locale's encoding, where qPrintable would
    // convert to the local one.
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    // The compliment is said either way; a memory that cannot be kept would repeat it.
    if (!memory.Save(store)) {
        // Flushed first so that the compliment comes before the error when both streams go to the
        // same place.
        std::fflush(stdout);
        std::fprintf(stderr, "kudorix: %s\n", qPrintable(store.LastError()));
        return 3;
    }
    return 0;
}

} // namespace kudora
