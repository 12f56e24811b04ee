// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's own compliment database and every change to it. How to use it:
//
//   OwnCompliments own(OwnCompliments::PathFor(databaseInForce), databaseInForce);
//   OwnContent content;
//   if (OwnResult read = own.Read(content); !read.ok()) show(read.message);
//   OwnResult added = own.Add({0, text, {"M", "F", "B"}, {designator}});
//   if (added.status == OwnResult::Status::Duplicate) ask, then
//       own.Add(compliment, OwnCompliments::Duplicates::Allow);
//   else if (!added.ok()) show(added.message);   // the file is named in the words
//
// The first change copies the database in force (the bundled one, or whichever the locator
// found) to the own path and changes that copy; the database in force is never written. Each
// change is made on a copy beside the own file, which replaces it with one rename once it is
// complete: a program reading at the same time sees the old database or the new one, never
// half of one. A fault (a full disk, a folder that cannot be written, a damaged own database)
// leaves the own file as it was and comes back as an OwnResult whose message names the file.
// Not thread-safe: one object serves one thread; several processes may write in turn.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace kudora {

// One compliment as stored: its Number (1..N; 0 for one not yet added), its text, the gender
// codes it suits as stored ("M", "F", "B"; anyone is all three) and the designators of its types.
struct OwnCompliment {
    int number = 0;
    QString text;
    QStringList genders;
    QList<int> types;
    bool operator==(const OwnCompliment &) const = default;
};

struct OwnType {
    QString name;
    int designator = 0;
    bool operator==(const OwnType &) const = default;
};

// Everything the database in force holds, in Number order (types in the table's order).
struct OwnContent {
    QVector<OwnCompliment> compliments;
    QVector<OwnType> types;
};

struct OwnResult {
    enum class Status {
        Done,
        Duplicate, // nothing written: the text is there already (number says where)
        Refused,   // nothing written: the change breaks a limit (message says which)
        Failed,    // nothing written: the file could not be read or written (message says why)
    };
    Status status = Status::Done;
    // One sentence for the user, naming the file where a file is at fault; empty when Done.
    QString message;
    // Add, Keep: the compliment's number; Duplicate: the number of the one already there;
    // AddType: the designator.
    int number = 0;
    bool ok() const { return status == Status::Done; }
};

class OwnCompliments {
public:
    enum class Duplicates { Warn, Allow };

    static constexpr int kMaxTextLength = 1000;

    // $XDG_DATA_HOME/kudora/comps.va (~/.local/share/kudora/comps.va).
    static QString DefaultPath();
    // The own file to change when `inForce` is read: `inForce` itself when it is one of the
    // own folder's (comps.de.va there, say), else DefaultPath().
    static QString PathFor(const QString &inForce);

    // `ownPath`: where the user's own database is kept; `inForce`: the database read until the
    // own one exists (when the locator found the own one, the two are the same path).
    OwnCompliments(QString ownPath, QString inForce);

    const QString &path() const { return m_ownPath; }
    // Whether the own database exists (a change has been made and not restored).
    bool exists() const;

    // The compliments and types of the own database when it exists, else of the one in force.
    OwnResult Read(OwnContent &content) const;

    // Adds a compliment with the next number; compliment.number is ignored.
    OwnResult Add(const OwnCompliment &compliment, Duplicates duplicates = Duplicates::Warn);
    // Several at once, in one write (an import): all or none. A duplicate of any is warned of
    // (number: its place in `compliments`, from 1) unless allowed.
    OwnResult AddAll(const QVector<OwnCompliment> &compliments,
                     Duplicates duplicates = Duplicates::Warn);
    // Replaces the text, genders and types of compliment.number.
    OwnResult Edit(const OwnCompliment &compliment, Duplicates duplicates = Duplicates::Warn);
    // Removes the compliment with that number; the ones after it move down one, so the numbers
    // stay 1..N. `removed`, when given, receives it as it was (for Reinsert).
    OwnResult Remove(int number, OwnCompliment *removed = nullptr);
    // Puts a removed compliment back at its number, the ones from there moving up one (an undo
    // of Remove).
    OwnResult Reinsert(const OwnCompliment &compliment);
    // Adds a type with the next free designator (number), or finds the one of that name.
    OwnResult AddType(const QString &name);

    // The compliment with this exact text into the type `typeName` (made when missing).
    OwnResult Keep(const QString &text, const QString &typeName);
    // Removes the compliment with this exact text; `removed` receives it, for Reinsert.
    OwnResult RemoveText(const QString &text, OwnCompliment *removed = nullptr);

    // Removes the own database, so the bundled compliments are in force again.
    OwnResult RestoreBundled();

private:
    // Reads the database in force, lets `edit` change it in memory and writes it whole when
    // `edit` says Done.
    OwnResult change(const std::function<OwnResult(OwnContent &)> &edit);

    QString m_ownPath;
    QString m_inForce;
};

} // namespace kudora
