// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times picks on a database of 32767 compliments, with and without an index on Number:
// a typical pick, and an exhausted one whose restriction matches nothing (351 candidates).
#include "compliments/ComplimentDatabase.h"
#include "compliments/ComplimentPicker.h"
#include "compliments/RandomSource.h"
#include "compliments/RecentCompliments.h"
#include "kudora-db/DatabaseBuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kudora;

namespace {

// Every compliment fits all three gender codes and carries type 1 alone. "Common" therefore
// matches all of them and "Nobody", type 2, matches none, which forces the exhausted pick.
ComplimentSource generated() {
    ComplimentSource source;
    source.types = {{"No Restriction", 0}, {"Common", 1}, {"Nobody", 2}};
    for (int i = 1; i <= 32767; ++i) {
        ComplimentSource::Compliment c;
        c.text = QStringLiteral("Generated compliment number %1, kind and specific.").arg(i);
        c.genders = {"M", "F", "B"};
        c.types = {1};
        source.compliments.append(c);
    }
    return source;
}

// Median microseconds per pick over `rounds` rounds of `picks` picks each.
double median(ComplimentPicker &picker, RecentCompliments &memory, const QString &type, int rounds,
              int picks) {
    // Needs at least one round and one pick: the result divides by picks and reads the middle
    // element.
    std::vector<double> times;
    const QString sex = "B";
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < picks; ++i) {
            picker.PickCompliment(sex, type);
            // Clears the same object the picker was given, after i = 0, 10, 20 and so on, so at
            // most ten picks pile up between two clearings and the memory stays short throughout
            // the measurement.
            if (i % 10 == 0)
                memory = RecentCompliments();
        }
        // Nanoseconds to microseconds, then per pick: 4,000,000 ns for 2000 picks is 4000 us, or 2
        // us each.
        times.push_back(double(timer.nsecsElapsed()) / 1000.0 / picks);
    }
    std::sort(times.begin(), times.end());
    // With 21 rounds this is element 10, the true middle; an even count would give the upper of
    // the two middle values.
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const ComplimentSource source = generated();
    std::printf("%-12s %12s %14s %18s\n", "database", "open (ms)", "typical (us)",
                "exhausted (us)");
    // Both variants are built from the same source, so the index is the only difference between
    // the two rows printed.
    for (bool index : {true, false}) {
        const QString path = dir.filePath(index ? "indexed.va" : "plain.va");
        QString error;
        if (!DatabaseBuilder::Build(source, path, index, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        QElapsedTimer openTimer;
        openTimer.start();
        const auto db = ComplimentDatabase::Open(path);
        // Covers the whole of Open, with its checks and loading, and not just the opening of the
        // file.
        const double openMs = double(openTimer.nsecsElapsed()) / 1e6;
        if (!db.isOpen()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.errorText()));
            return 1;
        }
        auto comps = db.OpenRecordSet("Comps");
        auto types = db.OpenRecordSet("Types");
        RecentCompliments memory;
        ClockSeededRandom random;
        ComplimentPicker picker(ComplimentPicker::Variant::Saver, *comps, *types, memory, random);
        const double typical = median(picker, memory, "No Restriction", 21, 2000);
        // Ten times fewer picks than the typical case, because each of these runs through all its
        // candidates before giving up.
        const double exhausted = median(picker, memory, "Nobody", 21, 200);
        // The last pick made was an exhausted one. Any other count means that the timing above did
        // not measure the full search, so the run fails without printing the row.
        if (picker.lastExamined() != 351)
            return 1;
        std::printf("%-12s %12.1f %14.2f %18.2f\n", index ? "indexed" : "no index", openMs, typical,
                    exhausted);
    }
    return 0;
}
