// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/OwnCompliments.h"

#include "compliments/DatabaseSchema.h"
#include "compliments/OwnDatabaseFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kudora {

namespace {

// Changes the user's own compliment database by reading it whole, editing it in memory and writing
// it whole again. Apart from RestoreBundled, which takes the same lock but deletes the file, every
// change hands an edit to change(), which loads the content, runs the edit and saves only when it
// answers Done. Checks that need no database content run before that, so a bad argument touches no
// file. Compliments are addressed by number, which is index + 1, and edits that shift them
// renumber the rest.
constexpr int kMaxDesignator = 32767;

// Gives the free functions here a tr() in the translation context "OwnCompliments".
struct Messages {
    Q_DECLARE_TR_FUNCTIONS(OwnCompliments)
};

OwnResult refused(const QString &message) {
    return {OwnResult::Status::Refused, message, 0};
}

// A text of the compliments already there, -1 when none is, leaving out `except` (an index).
int findText(const QVector<OwnCompliment> &compliments, const QString &text, int except = -1) {
    for (int i = 0; i < compliments.size(); ++i) {
        if (i != except && compliments[i].text == text)
            return i;
    }
    return -1;
}

// What a compliment must be to be stored; empty when it may be.
QString faultOf(const OwnCompliment &compliment) {
    // Blank text counts as none, but the text is only tested here and stored untrimmed.
    if (compliment.text.trimmed().isEmpty())
        return Messages::tr("A compliment needs a text.");
    // QString::size() counts UTF-16 units, so a character outside the basic plane, such as most
    // emoji, counts as two.
    if (compliment.text.size() > OwnCompliments::kMaxTextLength)
        //: %1 is the most characters a compliment may have, %2 how many this one has.
        return Messages::tr("A compliment can have at most %1 characters; this one has %2.")
            .arg(OwnCompliments::kMaxTextLength)
            .arg(compliment.text.size());
    if (compliment.genders.size() > schema::kGenderFields)
        return Messages::tr("A compliment can be for at most %1 genders.")
            .arg(schema::kGenderFields);
    for (const QString &code : compliment.genders) {
        if (code != u"M" && code != u"F" && code != u"B")
            //: M, F and B are the gender codes as stored, typed as they are.
            return Messages::tr("The gender code \"%1\" is none of M, F and B.").arg(code);
    }
    if (compliment.types.size() > schema::kTypeFields)
        return Messages::tr("A compliment can belong to at most %1 types.")
            .arg(schema::kTypeFields);
    return {};
}

QString tooMany() {
    return Messages::tr("There can be at most %1 compliments.").arg(schema::kMaxCompliments);
}

OwnResult duplicate(int index) {
    //: %1 is the number of the compliment that has the same text.
    return {OwnResult::Status::Duplicate,
            Messages::tr("The same compliment is there already (number %1).").arg(index + 1),
            index + 1};
}

// Writers in turn: two programs changing at once would each lose the other's change.
class WriterLock {
public:
    // Waits until any other holder lets go. The lock is on a hidden file of its own,
    // .comps.va.lock for comps.va, because each write renames a new file over the database: a lock
    // on the database would stay with the replaced file and not stop the next writer.
    explicit WriterLock(const QString &ownPath) {
        const QFileInfo own(ownPath);
        // Before the first change the folder may be missing, and the lock file cannot be created
        // without it.
        QDir().mkpath(own.absolutePath());
        const QString path =
            own.absolutePath() + QStringLiteral("/.") + own.fileName() + QStringLiteral(".lock");
        // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, which would
        // hold the lock beyond this object's life.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
        // A folder that cannot be written is said by the write itself.
    }
    // Closing the descriptor releases the lock; the lock file stays for the next writer.
    ~WriterLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    WriterLock(const WriterLock &) = delete;
    WriterLock &operator=(const WriterLock &) = delete;

private:
    int m_fd = -1;
};

QString notInForce() {
    return Messages::tr("The compliment shown is not among the compliments in force.");
}

// Shared by Remove and RemoveText. Takes an index from 0, while the messages and the result speak
// of numbers from 1.
OwnResult removeAt(OwnContent &content, int index, OwnCompliment *removed) {
    if (index < 0 || index >= content.compliments.size())
        return refused(Messages::tr("There is no compliment with the number %1.").arg(index + 1));
    // The picker needs one compliment at least.
    if (content.compliments.size() == 1)
        return refused(Messages::tr("The last compliment cannot be removed."));
    // Filled before the file is written, so the caller should rely on it only when the whole
    // change comes back Done.
    if (removed)
        *removed = content.compliments[index];
    content.compliments.removeAt(index);
    // Closes the gap in the numbers: with five compliments and index 1 removed, the former 3, 4
    // and 5 become 2, 3 and 4.
    for (int i = index; i < content.compliments.size(); ++i)
        content.compliments[i].number = i + 1;
    return {OwnResult::Status::Done, {}, index + 1};
}

// One above the highest designator, so gaps are not filled: 1, 2 and 5 give 6, and an empty list
// gives 1.
int nextDesignator(const QVector<OwnType> &types) {
    int highest = 0;
    for (const OwnType &type : types)
        highest = std::max(highest, type.designator);
    return highest + 1;
}

} // namespace

QString OwnCompliments::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("kudora/") + QString::fromLatin1(schema::kFileName));
}

// Only the folders are compared, so a database in another language kept in the own folder is
// changed in place, while one from elsewhere leads to a change of the standard file.
QString OwnCompliments::PathFor(const QString &inForce) {
    const QString standard = DefaultPath();
    if (!inForce.isEmpty() &&
        QFileInfo(inForce).absolutePath() == QFileInfo(standard).absolutePath())
        return QFileInfo(inForce).absoluteFilePath();
    return standard;
}

OwnCompliments::OwnCompliments(QString ownPath, QString inForce)
    : m_ownPath(std::move(ownPath)), m_inForce(std::move(inForce)) {}

bool OwnCompliments::exists() const {
    return QFileInfo(m_ownPath).isFile();
}

OwnResult OwnCompliments::Read(OwnContent &content) const {
    if (exists())
        return OwnDatabaseFile::Read(m_ownPath, true, content);
    return OwnDatabaseFile::Read(m_inForce, false, content);
}

// The edit works on a private copy of the content, so it may leave that half changed when it
// refuses: nothing is written then. The edit's own result is returned after a good write, which
// keeps the number it reports.
OwnResult OwnCompliments::change(const std::function<OwnResult(OwnContent &)> &edit) {
    // Held from before the read until after the write; otherwise a change saved by another process
    // in between would be overwritten.
    const WriterLock lock(m_ownPath);
    OwnContent content;
    if (OwnResult read = Read(content); !read.ok())
        return read;
    OwnResult result = edit(content);
    if (!result.ok())
        return result;
    if (OwnResult written = OwnDatabaseFile::Write(m_ownPath, content); !written.ok())
        return written;
    return result;
}

OwnResult OwnCompliments::Add(const OwnCompliment &compliment, Duplicates duplicates) {
    return AddAll({compliment}, duplicates);
}

OwnResult OwnCompliments::AddAll(const QVector<OwnCompliment> &compliments, Duplicates duplicates) {
    // One faulty compliment refuses the whole list before the lock is taken.
    for (const OwnCompliment &compliment : compliments) {
        if (const QString fault = faultOf(compliment); !fault.isEmpty())
            return refused(fault);
    }
    // The edit runs before change() returns, so capturing the arguments by reference holds.
    return change([&](OwnContent &content) -> OwnResult {
        // Counts the whole list at once: 32766 stored and 2 new make 32768, which is refused,
        // while 1 new still fits.
        if (content.compliments.size() + compliments.size() > schema::kMaxCompliments)
            return refused(tooMany());
        if (duplicates == Duplicates::Warn) {
            for (int i = 0; i < compliments.size(); ++i) {
                const int there = findText(content.compliments, compliments[i].text);
                // Looks only at the entries before this one, so a text repeated within the list is
                // reported at its second place.
                const int earlier = findText(compliments.mid(0, i), compliments[i].text);
                if (there >= 0 || earlier >= 0) {
                    OwnResult warning = duplicate(there >= 0 ? there : earlier);
                    // The message names the match, but the number tells the caller which entry to
                    // look at: if the second entry equals stored compliment 4, the message says 4
                    // and number is 2.
                    warning.number = i + 1;
                    // For a single compliment the stored one's number is returned instead. The
                    // match must be a stored one here, as no earlier entry exists.
                    if (compliments.size() == 1)
                        warning.number = there + 1;
                    return warning;
                }
            }
        }
        for (OwnCompliment compliment : compliments) {
            // Taken from the growing list, so three additions to 10 stored compliments get 11, 12
            // and 13.
            compliment.number = int(content.compliments.size()) + 1;
            content.compliments << compliment;
        }
        return {OwnResult::Status::Done, {}, int(content.compliments.size())};
    });
}

OwnResult OwnCompliments::Edit(const OwnCompliment &compliment, Duplicates duplicates) {
    if (const QString fault = faultOf(compliment); !fault.isEmpty())
        return refused(fault);
    return change([&](OwnContent &content) -> OwnResult {
        const int index = compliment.number - 1;
        if (index < 0 || index >= content.compliments.size())
            return refused(
                Messages::tr("There is no compliment with the number %1.").arg(compliment.number));
        // The compliment's own index is left out of the search, so saving it with its text
        // unchanged is no duplicate.
        if (duplicates == Duplicates::Warn) {
            if (const int there = findText(content.compliments, compliment.text, index); there >= 0)
                return duplicate(there);
        }
        // Replaces the whole entry; its number already equals index + 1, so the order stays
        // intact.
        content.compliments[index] = compliment;
        return {OwnResult::Status::Done, {}, compliment.number};
    });
}

OwnResult OwnCompliments::Remove(int number, OwnCompliment *removed) {
    return change([&](OwnContent &content) { return removeAt(content, number - 1, removed); });
}

// Unlike Add, does not look for duplicates, so an undo goes through even if the same text was
// added since.
OwnResult OwnCompliments::Reinsert(const OwnCompliment &compliment) {
    if (const QString fault = faultOf(compliment); !fault.isEmpty())
        return refused(fault);
    return change([&](OwnContent &content) -> OwnResult {
        if (content.compliments.size() >= schema::kMaxCompliments)
            return refused(tooMany());
        // The list may have shrunk since the removal: number 9 with five compliments left goes to
        // the end as number 6, and a number below 1 goes to the front.
        const int index = std::clamp(compliment.number - 1, 0, int(content.compliments.size()));
        content.compliments.insert(index, compliment);
        // Starts at the inserted entry itself, whose number may have been clamped.
        for (int i = index; i < content.compliments.size(); ++i)
            content.compliments[i].number = i + 1;
        return {OwnResult::Status::Done, {}, index + 1};
    });
}

OwnResult OwnCompliments::AddType(const QString &name) {
    if (name.trimmed().isEmpty())
        return refused(Messages::tr("A type needs a name."));
    return change([&](OwnContent &content) -> OwnResult {
        // An existing name is answered with its designator and Done, so asking twice adds no
        // second type.
        for (const OwnType &type : content.types) {
            if (type.name == name)
                return {OwnResult::Status::Done, {}, type.designator};
        }
        const int designator = nextDesignator(content.types);
        // Designator 32767 is still given out; 32768 is refused.
        if (designator > kMaxDesignator || content.types.size() >= schema::kMaxCompliments)
            return refused(Messages::tr("There can be no more types."));
        content.types << OwnType{name, designator};
        return {OwnResult::Status::Done, {}, designator};
    });
}

OwnResult OwnCompliments::Keep(const QString &text, const QString &typeName) {
    return change([&](OwnContent &content) -> OwnResult {
        const int index = findText(content.compliments, text);
        if (index < 0)
            return refused(notInForce());
        int designator = -1;
        for (const OwnType &type : content.types) {
            if (type.name == typeName)
                designator = type.designator;
        }
        if (designator < 0) {
            designator = nextDesignator(content.types);
            if (designator > kMaxDesignator)
                return refused(Messages::tr("There can be no more types."));
            content.types << OwnType{typeName, designator};
        }
        QList<int> &types = content.compliments[index].types;
        if (!types.contains(designator)) {
            // A type appended above is dropped with the refusal, since the content is then not
            // written.
            if (types.size() >= schema::kTypeFields)
                return refused(Messages::tr("A compliment can belong to at most %1 types.")
                                   .arg(schema::kTypeFields));
            types << designator;
        }
        return {OwnResult::Status::Done, {}, index + 1};
    });
}

OwnResult OwnCompliments::RemoveText(const QString &text, OwnCompliment *removed) {
    return change([&](OwnContent &content) -> OwnResult {
        const int index = findText(content.compliments, text);
        if (index < 0)
            return refused(notInForce());
        return removeAt(content, index, removed);
    });
}

// A missing own file counts as success. The lock keeps the removal from falling between another
// writer's read and rename, after which the file would be back.
OwnResult OwnCompliments::RestoreBundled() {
    const WriterLock lock(m_ownPath);
    QFile own(m_ownPath);
    if (!own.exists() || own.remove())
        return {};
    //: %1 is the file's path, %2 the system's reason.
    return {OwnResult::Status::Failed,
            QCoreApplication::translate("OwnCompliments",
                                        "Your own compliments \"%1\" cannot be removed: %2.")
                .arg(m_ownPath, own.errorString()),
            0};
}

} // namespace kudora
