// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own compliment database: every change made on a copy of the database in force,
// the limits, and the faults of the drive and the file, none of which may lose what is there.
#include "compliments/ComplimentDatabase.h"
#include "compliments/OwnCompliments.h"
#include "support/ComplimentTexts.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

using namespace kudora;
using Status = OwnResult::Status;
using Operation = std::function<OwnResult(OwnCompliments &)>;

// QTest::addColumn takes only types declared as metatypes, and std::function is none by itself.
// The macro must stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

namespace {

// Number 0 stands for a compliment not stored yet: one added to the three bundled ones comes back
// from Read() as number 4.
OwnCompliment compliment(const QString &text, QList<int> types = {}) {
    return {0, text, {QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("B")}, types};
}

// Files left in a folder but the ones named.
QStringList strays(const QString &folder, const QStringList &expected) {
    // QDir leaves out names that start with a dot unless Hidden is asked for. A folder that does
    // not exist gives an empty list, so a refused first change passes as well.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : expected)
        left.removeAll(name);
    // The lock file may stay behind after a change, so it is no stray, whether it is there or not.
    left.removeAll(QStringLiteral(".comps.va.lock"));
    return left;
}

} // namespace

// Runs OwnCompliments against real files: a bundled database of three compliments, made anew
// before each run, and an own path where nothing exists yet. A test makes a change, then reads
// back the content in force. Where the change must fail, or must not touch a file, digests taken
// before and after show that its bytes stayed the same. The tests for a read-only folder and a
// full drive also change mounts or modes, and have to undo that even when a check fails.
class TestOwnCompliments : public QObject {
    Q_OBJECT

private:
    test::TestEnvironment m_env;
    QString m_bundled;
    QString m_ownPath;

    // The three named compliments are always there, numbered 1 to 3; a larger count is reached
    // with fillers. Tests that need more rows call this again over what init() made.
    void makeBundled(int count = 0) {
        m_bundled = m_env.filePath(QStringLiteral("bundled/comps.va"));
        QDir().mkpath(m_env.filePath(QStringLiteral("bundled")));
        test::FixtureDatabase db(m_bundled);
        db.createSchema()
            .addType(QStringLiteral("No Restriction"), 0)
            .addType(QStringLiteral("Looks"), 1)
            .add(QStringLiteral("You look great"), QStringLiteral("M,F,B"), QStringLiteral("1"))
            .add(QStringLiteral("You're clever"), QStringLiteral("F"))
            .add(QStringLiteral("Well done"), QStringLiteral("M"));
        // The recursion yields its first row, 4, before it tests any limit, so a count of 0 would
        // still add a filler without this check. With 3000 it yields 4 to 3000: 2997 fillers and
        // the three above.
        if (count > 3)
            db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM "
                                   "n WHERE i < %1) INSERT INTO Comps (Number, Compliment, "
                                   "Gender1) SELECT i, 'Filler ' || i, 'B' FROM n")
                        .arg(count));
    }

private slots:
    // Qt Test calls this before each test function and each data row. Without the removal, a
    // change made by one row would be the starting point of the next, as m_env lives as long as
    // the test object.
    void init() {
        QDir(m_env.filePath(QStringLiteral("own"))).removeRecursively();
        m_ownPath = m_env.filePath(QStringLiteral("own/kudora/comps.va"));
        makeBundled();
    }

    // The variable stays set for the rest of the process. The other tests don't depend on it,
    // since they pass their own path to the constructor.
    void defaultPathFollowsXdgDataHome() {
        qputenv("XDG_DATA_HOME", "/tmp/kudora-own-home/data");
        QCOMPARE(OwnCompliments::DefaultPath(), "/tmp/kudora-own-home/data/kudora/comps.va");
    }

    // Each row is one operation on a fresh state. The status travels as an int, so the enum needs
    // no metatype declaration of its own. Where ownMade is false, no own file may exist afterwards
    // and the texts in force are the bundled ones.
    void operations_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("after"); // the texts in force afterwards
        QTest::addColumn<bool>("ownMade");

        const QString great = QStringLiteral("You look great");
        const QString clever = QStringLiteral("You're clever");
        const QString done = QStringLiteral("Well done");
        const QStringList bundled{great, clever, done};
        // Taking an Operation turns each lambda into the exact type of its column; QTest checks
        // the type of every value streamed into a row.
        const auto row = [](const char *name, Operation op, Status status, QStringList after,
                            bool ownMade) {
            QTest::newRow(name) << op << int(status) << after << ownMade;
        };
        row(
            "add", [](OwnCompliments &o) { return o.Add(compliment("Nice shoes")); }, Status::Done,
            bundled + QStringList{"Nice shoes"}, true);
        row(
            "add a duplicate is warned of, not written",
            [](OwnCompliments &o) { return o.Add(compliment("Well done")); }, Status::Duplicate,
            bundled, false);
        // The text is then there twice, so four texts are expected.
        row(
            "add a duplicate allowed",
            [](OwnCompliments &o) {
                return o.Add(compliment("Well done"), OwnCompliments::Duplicates::Allow);
            },
            Status::Done, bundled + QStringList{done}, true);
        row(
            "add an empty text", [](OwnCompliments &o) { return o.Add(compliment("")); },
            Status::Refused, bundled, false);
        row(
            "add blanks only", [](OwnCompliments &o) { return o.Add(compliment(" \t ")); },
            Status::Refused, bundled, false);
        // The longest text accepted; the next row is one character over and must leave no own
        // file.
        row(
            "add 1000 characters",
            [](OwnCompliments &o) { return o.Add(compliment(QString(1000, u'a'))); }, Status::Done,
            bundled + QStringList{QString(1000, u'a')}, true);
        row(
            "add 1001 characters",
            [](OwnCompliments &o) { return o.Add(compliment(QString(1001, u'a'))); },
            Status::Refused, bundled, false);
        row(
            "add a gender code not stored",
            [](OwnCompliments &o) {
                return o.Add({0, "Hi", {"X"}, {}});
            },
            Status::Refused, bundled, false);
        // "One" would be accepted alone. It must not be stored when a later item of the same list
        // is turned down.
        row(
            "add several, one a duplicate: none added",
            [](OwnCompliments &o) {
                return o.AddAll({compliment("One"), compliment("Well done")});
            },
            Status::Duplicate, bundled, false);
        // Neither text is in the database, so the list has to be compared with itself too.
        row(
            "add several, twice the same: none added",
            [](OwnCompliments &o) {
                return o.AddAll({compliment("One"), compliment("One")});
            },
            Status::Duplicate, bundled, false);
        row(
            "add several",
            [](OwnCompliments &o) {
                return o.AddAll({compliment("One"), compliment("Two")});
            },
            Status::Done, bundled + QStringList{"One", "Two"}, true);
        row(
            "edit",
            [](OwnCompliments &o) {
                return o.Edit({2, "Sharp mind", {"F"}, {}});
            },
            Status::Done, QStringList{great, "Sharp mind", done}, true);
        row(
            "edit to another's text",
            [](OwnCompliments &o) {
                return o.Edit({2, "Well done", {"F"}, {}});
            },
            Status::Duplicate, bundled, false);
        // The search for duplicates must pass over the compliment being edited, or its genders
        // could not be changed without changing its text. The texts stay the same, yet an own
        // database is made, as the genders differ.
        row(
            "edit keeping its own text",
            [](OwnCompliments &o) {
                return o.Edit({2, "You're clever", {"M"}, {}});
            },
            Status::Done, bundled, true);
        // The numbers run from 1 to 3, so 4 is the first one past the end. The row for removing
        // tries 0, just below the start.
        row(
            "edit a number not there",
            [](OwnCompliments &o) {
                return o.Edit({4, "Hi", {"M"}, {}});
            },
            Status::Refused, bundled, false);
        row(
            "remove", [](OwnCompliments &o) { return o.Remove(2); }, Status::Done,
            QStringList{great, done}, true);
        row(
            "remove a number not there", [](OwnCompliments &o) { return o.Remove(0); },
            Status::Refused, bundled, false);
        // Only the result of Reinsert() is checked. The order of the texts shows that the
        // compliment returns to second place and not to the end.
        row(
            "remove and put back",
            [](OwnCompliments &o) {
                OwnCompliment removed;
                o.Remove(2, &removed);
                return o.Reinsert(removed);
            },
            Status::Done, bundled, true);
        row(
            "remove by text", [](OwnCompliments &o) { return o.RemoveText("You look great"); },
            Status::Done, QStringList{clever, done}, true);
        // The type must not be made either: a refusal leaves no own database behind.
        row(
            "keep a text not there",
            [](OwnCompliments &o) { return o.Keep("Not there", "Favourites"); }, Status::Refused,
            bundled, false);
        // Going back to the bundled compliments leaves no own file, not one with the same content.
        row(
            "restore after a change",
            [](OwnCompliments &o) {
                o.Add(compliment("Nice shoes"));
                return o.RestoreBundled();
            },
            Status::Done, bundled, false);
    }

    void operations() {
        QFETCH(Operation, operation);
        QFETCH(int, status);
        QFETCH(QStringList, after);
        QFETCH(bool, ownMade);
        // The bundled file is only ever a source, so its bytes must be the same after any
        // operation, even a restore.
        const QByteArray bundledBytes = test::FileDigest(m_bundled);
        OwnCompliments own(m_ownPath, m_bundled);
        const OwnResult result = operation(own);
        QCOMPARE(int(result.status), status);
        // A message comes with every result that is not ok, and with no other.
        QCOMPARE(result.message.isEmpty(), result.ok());
        QCOMPARE(test::OwnTexts(own), after);
        QCOMPARE(own.exists(), ownMade);
        QCOMPARE(test::FileDigest(m_bundled), bundledBytes);
        // What the programs open: numbered 1..N, and checked whole.
        if (ownMade) {
            // Opened by path through ComplimentDatabase, not through the object that wrote it, so
            // what counts is what is on the drive.
            const ComplimentDatabase db = ComplimentDatabase::Open(m_ownPath);
            QVERIFY2(db.isOpen(), qPrintable(db.errorText()));
            QCOMPARE(db.comps()->rows.size(), after.size());
        }
        // Holds for refused and successful operations alike: no working copy may stay beside the
        // database.
        QCOMPARE(strays(QFileInfo(m_ownPath).absolutePath(), {QStringLiteral("comps.va")}),
                 QStringList());
    }

    void changesKeepGendersTypesAndNumbers() {
        OwnCompliments own(m_ownPath, m_bundled);
        QVERIFY(own.Add({0, "Mine", {"F", "B"}, {1}}).ok());
        OwnContent content;
        QVERIFY(own.Read(content).ok());
        QCOMPARE(content.compliments.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(content.compliments[i].number, i + 1);
        // The compliments already there must come through the copy whole, with their genders and
        // types, not just their texts.
        QCOMPARE(content.compliments[0],
                 (OwnCompliment{1, "You look great", {"M", "F", "B"}, {1}}));
        QCOMPARE(content.compliments[3], (OwnCompliment{4, "Mine", {"F", "B"}, {1}}));
        QCOMPARE(content.types, (QVector<OwnType>{{"No Restriction", 0}, {"Looks", 1}}));
    }

    void duplicateNamesTheOneThere() {
        OwnCompliments own(m_ownPath, m_bundled);
        const OwnResult result = own.Add(compliment("You're clever"));
        QCOMPARE(result.status, Status::Duplicate);
        // The number is that of the compliment already stored, so a caller can point to it.
        QCOMPARE(result.number, 2);
    }

    void typesAndKeeping() {
        OwnCompliments own(m_ownPath, m_bundled);
        const OwnResult mine = own.AddType("Mine");
        QVERIFY(mine.ok());
        // The fixture has types 0 and 1, so the new one gets 2. Asking for the same name again
        // gives that number back instead of making a type 3.
        QCOMPARE(mine.number, 2);
        QCOMPARE(own.AddType("Mine").number, 2);
        QCOMPARE(own.AddType(" ").status, Status::Refused);
        // Kept twice: one type made, the compliment in it once.
        QVERIFY(own.Keep("Well done", "Favourites").ok());
        const OwnResult again = own.Keep("Well done", "Favourites");
        QVERIFY(again.ok());
        // "Favourites" follows "Mine" as type 3, and the second Keep() finds it again.
        QCOMPARE(again.number, 3);
        OwnContent content;
        QVERIFY(own.Read(content).ok());
        QCOMPARE(content.types.size(), 4);
        QCOMPARE(content.types.last(), (OwnType{"Favourites", 3}));
        // Index 2 is compliment 3, "Well done". A second entry for the same type would give {3, 3}
        // and fail here.
        QCOMPARE(content.compliments[2].types, (QList<int>{3}));
    }

    void theLastCompliment() {
        OwnCompliments own(m_ownPath, m_bundled);
        // Number 1 can be removed twice because the rest move down: "You're clever" is 1 once "You
        // look great" is gone. The third call names a compliment that exists and is refused
        // because it is the last.
        QVERIFY(own.Remove(1).ok());
        QVERIFY(own.Remove(1).ok());
        QCOMPARE(own.Remove(1).status, Status::Refused);
        QCOMPARE(test::OwnTexts(own), QStringList{"Well done"});
    }

    void asManyAsThereCanBe() {
        // One below the limit, so the first Add() reaches 32767 exactly and the second is the
        // first to be refused.
        makeBundled(32766);
        OwnCompliments own(m_ownPath, m_bundled);
        QVERIFY(own.Add(compliment("The last one")).ok());
        const OwnResult full = own.Add(compliment("One more"));
        QCOMPARE(full.status, Status::Refused);
        QVERIFY(full.message.contains("32767"));
        OwnContent content;
        QVERIFY(own.Read(content).ok());
        QCOMPARE(content.compliments.size(), 32767);
    }

    // A damaged own database is kept for the user to rescue, named, and never overwritten.
    void damagedOwnDatabase() {
        QDir().mkpath(QFileInfo(m_ownPath).absolutePath());
        QFile file(m_ownPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The start reads like a database and the rest is filler, so the file exists and opens as
        // a file but fails as a database.
        file.write(QByteArray("SQLite format 3").append(4096, '\x5a'));
        file.close();
        const QByteArray before = test::FileDigest(m_ownPath);
        OwnCompliments own(m_ownPath, m_bundled);
        OwnContent content;
        const OwnResult read = own.Read(content);
        QCOMPARE(read.status, Status::Failed);
        QVERIFY2(read.message.contains(m_ownPath), qPrintable(read.message));
        const OwnResult add = own.Add(compliment("Nice shoes"));
        QCOMPARE(add.status, Status::Failed);
        QVERIFY(add.message.contains(m_ownPath));
        // Taken after both Read() and Add() have failed, so neither may have touched the file.
        QCOMPARE(test::FileDigest(m_ownPath), before);
        // Restoring must work where reading and adding fail, as it is the way out of a damaged
        // database. The three texts are the bundled ones.
        QVERIFY(own.RestoreBundled().ok());
        QCOMPARE(test::OwnTexts(own).size(), 3);
    }

    void readOnlyFolder() {
        const QString folder = QFileInfo(m_ownPath).absolutePath();
        OwnCompliments own(m_ownPath, m_bundled);
        QVERIFY(own.Add(compliment("Nice shoes")).ok());
        const QByteArray before = test::FileDigest(m_ownPath);
        bool bound = false;
        // Linux ignores the read-only flag when a bind mount is made, so the folder is first bound
        // onto itself and then remounted read-only.
        if (geteuid() == 0) {
            // Root writes any folder a mode forbids: a read-only bind mount is what stops it.
            bound = ::mount(QFile::encodeName(folder), QFile::encodeName(folder), nullptr, MS_BIND,
                            nullptr) == 0 &&
                    ::mount(nullptr, QFile::encodeName(folder), nullptr,
                            MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
            if (!bound)
                QSKIP("a read-only bind mount cannot be made here");
        } else {
            // The folder can still be listed and its files read, but no file can be made, renamed
            // or removed in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        // The result is kept and the folder made writable again before anything is checked. A
        // failed QCOMPARE returns at once, and would leave a folder the next init() cannot remove.
        const OwnResult result = own.Add(compliment("Red hat"));
        if (bound)
            ::umount(QFile::encodeName(folder));
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result.status, Status::Failed);
        QVERIFY2(result.message.contains(m_ownPath), qPrintable(result.message));
        QVERIFY2(result.message.contains("cannot be written"), qPrintable(result.message));
        QCOMPARE(test::FileDigest(m_ownPath), before);
        QCOMPARE(test::OwnTexts(own).last(), "Nice shoes");
    }

    void fullDisk() {
        if (geteuid() != 0)
            QSKIP("a small drive needs root to mount");
        const QString folder = QFileInfo(m_ownPath).absolutePath();
        QDir().mkpath(folder);
        if (::mount("tmpfs", QFile::encodeName(folder), "tmpfs", 0, "size=256k") != 0)
            QSKIP("a tmpfs cannot be mounted here");
        // Runs on every way out, a failed check included. It is declared before the filler file,
        // so that file is destroyed, and closed, first; an open file would keep the drive busy and
        // the unmount would fail.
        const auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(folder)); });
        OwnCompliments own(m_ownPath, m_bundled);
        QVERIFY(own.Add(compliment("Nice shoes")).ok());
        const QByteArray before = test::FileDigest(m_ownPath);
        // The rest of the drive taken, but for less than a copy of the database needs.
        QFile filler(folder + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        // QFile buffers, so write() alone may succeed on a full drive. The flush hands each block
        // to the system, and the loop ends at the first that does not fit.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        const OwnResult result = own.AddAll({compliment(QString(1000, u'b'))});
        QCOMPARE(result.status, Status::Failed);
        QVERIFY2(result.message.contains(m_ownPath), qPrintable(result.message));
        QVERIFY2(result.message.contains("full"), qPrintable(result.message));
        QCOMPARE(test::FileDigest(m_ownPath), before);
        // A copy begun and not finished must be cleared away too, or it would go on taking space
        // on a full drive.
        QCOMPARE(strays(folder, {"comps.va", "filler"}), QStringList());
    }

    // Another program reads again and again while this one writes: every read sees a whole
    // database, the old one or the new.
    void readerDuringWrites() {
        makeBundled(3000);
        OwnCompliments own(m_ownPath, m_bundled);
        // Made before the reader starts, so that its first check finds a file.
        QVERIFY(own.Add(compliment("First")).ok());
        const QString stop = m_env.filePath("stop-reading");
        // The reader stops when this file appears. One left behind would end its loop before the
        // first read.
        QFile::remove(stop);
        QProcess reader;
        reader.setProcessChannelMode(QProcess::MergedChannels);
        // After the script, bash takes "reader" as $0, the kudora-db program as $1, the stop file
        // as $2 and the database as $3. What the program prints is thrown away; a non-zero exit
        // status alone makes a "bad read".
        reader.start("bash", {"-c",
                              "n=0; while [ ! -e \"$2\" ]; do \"$1\" check \"$3\" "
                              ">/dev/null 2>&1 || echo \"bad read\"; n=$((n+1)); done; "
                              "echo \"reads $n\"",
                              "reader", KUDORA_TEST_BIN_DIR "/kudora-db", stop, m_ownPath});
        QVERIFY(reader.waitForStarted());
        for (int i = 0; i < 40; ++i)
            QVERIFY(own.Add(compliment(QStringLiteral("Write %1").arg(i))).ok());
        // At least a few reads overlapped the writes, however busy the machine.
        QFile(stop).open(QIODevice::WriteOnly);
        // The stop file is looked for between checks, so the reader first finishes the one under
        // way.
        QVERIFY(reader.waitForFinished(60000));
        const QString output = QString::fromUtf8(reader.readAll());
        QVERIFY2(!output.contains("bad read"), qPrintable(output));
        // The count is printed after the loop, so it shows that the script ran to its end. Without
        // it, a reader that never worked would pass for one with no bad reads.
        QVERIFY2(output.contains("reads "), qPrintable(output));
        // "First" and the 40 writes make 41: none was lost to a read going on at the same time.
        QCOMPARE(test::OwnTexts(own).size(), 3000 + 41);
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestOwnCompliments)
#include "test_own_compliments.moc"
