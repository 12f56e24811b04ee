// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/ComplimentTransfer.h"

#include "compliments/ComplimentText.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>

namespace kudora::ComplimentTransfer {

namespace {

// Writes the user's compliments out as text and merges such text back in. ImportFile reads a file
// and hands its text to Import, which parses it, reads the content in force and works out the
// additions in memory before it changes anything. Missing types are made first, because the
// compliments need their numbers; the compliments then go in with one call. A failure ends the
// import early, with its reason in the result.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ComplimentTransfer)
};

OwnResult failed(const QString &message) {
    return {OwnResult::Status::Failed, message, 0};
}

} // namespace

QString ToText(const OwnContent &content) {
    ComplimentSource source;
    for (const OwnType &type : content.types)
        source.types.append({type.name, qint16(type.designator)});
    for (const OwnCompliment &compliment : content.compliments) {
        ComplimentSource::Compliment out{compliment.text, compliment.genders, {}};
        for (const int designator : compliment.types)
            out.types.append(qint16(designator));
        source.compliments.append(std::move(out));
    }
    return ComplimentText::Format(source);
}

OwnResult Export(const OwnContent &content, const QString &path) {
    // QSaveFile writes to a temporary file that takes the place of `path` only in commit(), so a
    // failure leaves an earlier file as it was. An error in write() makes commit() fail too, so it
    // also reaches the message below.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(ToText(content).toUtf8());
        if (file.commit())
            return {};
    }
    //: %1 is the file's path, %2 the system's reason.
    return failed(Texts::tr("The compliments cannot be written to \"%1\": %2.")
                      .arg(path, file.errorString()));
}

Imported Import(OwnCompliments &own, const QString &text, const QString &fileName) {
    Imported imported;
    QString error;
    const std::optional<ComplimentSource> source = ComplimentText::Parse(text, &error);
    if (!source) {
        //: %1 is the file's path, %2 where and what the fault is ("line 3: ...").
        imported.result = {OwnResult::Status::Refused,
                           Texts::tr("\"%1\" cannot be imported: %2.").arg(fileName, error), 0};
        return imported;
    }
    OwnContent current;
    // The names and texts in force decide what is new, so nothing can be added without them.
    if (imported.result = own.Read(current); !imported.result.ok())
        return imported;

    QHash<QString, int> designatorOfName;
    for (const OwnType &type : std::as_const(current.types))
        designatorOfName.insert(type.name, type.designator);
    QHash<int, QString> nameInFile;
    for (const auto &type : source->types) {
        // A designator listed twice keeps its first name; insert() alone would let the last one
        // win.
        if (!nameInFile.contains(type.designator))
            nameInFile.insert(type.designator, type.name);
    }
    QSet<QString> texts;
    for (const OwnCompliment &compliment : std::as_const(current.compliments))
        texts.insert(compliment.text);

    QVector<OwnCompliment> added;
    for (const auto &compliment : source->compliments) {
        if (texts.contains(compliment.text)) {
            ++imported.alreadyThere;
            continue;
        }
        // Noted at once, so that a second copy further down the file counts as already there.
        texts.insert(compliment.text);
        OwnCompliment entry{0, compliment.text, compliment.genders, {}};
        for (const qint16 designator : compliment.types) {
            const auto name = nameInFile.constFind(designator);
            if (name == nameInFile.cend())
                continue;
            // -1 marks a name that has no type yet. Only compliments that will be added get this
            // far, so a type that only skipped ones use is not made.
            if (!designatorOfName.contains(*name))
                designatorOfName.insert(*name, -1); // made below, once
            // Still the file's own number; the loop below replaces it with the user's.
            entry.types << designator;
        }
        added << entry;
    }
    // The types the user's compliments lack, made before the compliments that need them.
    QHash<int, int> designatorNow;
    for (OwnCompliment &compliment : added) {
        for (int &designator : compliment.types) {
            if (!designatorNow.contains(designator)) {
                const QString &name = nameInFile.value(designator);
                // A reference into the hash, so the number stored below is found by name later. If
                // the file calls both 3 and 7 "Work" and no such type exists, 3 makes it, say as
                // 12, and 7 then finds 12.
                int &mine = designatorOfName[name];
                if (mine < 0) {
                    const OwnResult made = own.AddType(name);
                    if (!made.ok()) {
                        imported.result = made;
                        return imported;
                    }
                    mine = made.number;
                }
                designatorNow.insert(designator, mine);
            }
            designator = designatorNow.value(designator);
        }
    }
    // With nothing to add, the result stays the successful one from Read.
    if (!added.isEmpty()) {
        imported.result = own.AddAll(added, OwnCompliments::Duplicates::Allow);
        if (!imported.result.ok())
            return imported;
    }
    // Set only after success: an import that failed reports 0 added, though alreadyThere may be
    // counted.
    imported.added = int(added.size());
    return imported;
}

Imported ImportFile(OwnCompliments &own, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Imported imported;
        imported.result =
            failed(Texts::tr("\"%1\" cannot be read: %2.").arg(path, file.errorString()));
        return imported;
    }
    return Import(own, QString::fromUtf8(file.readAll()), path);
}

} // namespace kudora::ComplimentTransfer
