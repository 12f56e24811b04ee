// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kudora-db: builds a compliment database from its text form, checks one, exports one back.
#include "KudoraVersion.h"
#include "base/Translations.h"
#include "compliments/ComplimentDatabase.h"
#include "compliments/ComplimentText.h"
#include "kudora-db/DatabaseBuilder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kudora;

namespace {

QTextStream &out() {
    static QTextStream stream(stdout);
    return stream;
}
QTextStream &err() {
    static QTextStream stream(stderr);
    return stream;
}

// The tool's own texts; "kudora-db: " before a message is the program's name, not translated.
struct KudoraDb {
    Q_DECLARE_TR_FUNCTIONS(KudoraDb)
};

//: The command names, options and upper-case placeholders are typed as they are; keep the
//: explanations in their column.
const char *const kUsage = QT_TRANSLATE_NOOP(
    "KudoraDb",
    "Usage:\n"
    "  kudora-db build SOURCE.tsv DATABASE [--no-index]   make a database from text\n"
    "  kudora-db check [--strict] DATABASE                check a database (--strict:\n"
    "                                                     warnings fail it too)\n"
    "  kudora-db export DATABASE [SOURCE.tsv]              write the text form\n"
    "  kudora-db repair DATABASE                          undo a change left interrupted and\n"
    "                                                     leave write-ahead-log mode (needs\n"
    "                                                     write access), then check it\n");

QString usageText() {
    return KudoraDb::tr(kUsage);
}

// The types in a summary of a database, counted in the language's plural forms.
QString typeCount(int count) {
    return KudoraDb::tr("%n types", nullptr, count);
}

// A command used wrongly: the usage on the error output.
int usage() {
    err() << usageText();
    err().flush();
    return 2;
}

// Why the node at a source's path is no file of text: what is not a regular file may block the
// reading (a named pipe without a writer) or never end it (a device). Empty when it is one.
QString notAFileOfText(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return KudoraDb::tr("it is a folder, not a text file");
    if (S_ISFIFO(mode))
        return KudoraDb::tr("it is a named pipe, not a text file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return KudoraDb::tr("it is a device, not a text file");
    if (S_ISSOCK(mode))
        return KudoraDb::tr("it is a socket, not a text file");
    return KudoraDb::tr("it is not a regular file");
}

// Opens the text form for reading without waiting on what is at the path; `file` stays closed
// (with its reason) when that fails, and a reason is returned when it is no regular file.
QString openSource(const QString &path, QFile &file) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
            return notAFileOfText(status.st_mode); // such as a socket
        file.setFileName(path);
        file.open(QIODevice::ReadOnly); // for its reason
        return {};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return notAFileOfText(status.st_mode);
    }
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return {};
}

int build(const QStringList &args) {
    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "--no-index"))
        return usage();
    QFile file;
    const QString notText = openSource(args[0], file);
    if (!notText.isEmpty() || !file.isOpen()) {
        //: %1 is a file, %2 why it cannot be read.
        err() << "kudora-db: "
              << KudoraDb::tr("cannot read %1: %2")
                     .arg(args[0], notText.isEmpty() ? file.errorString() : notText)
              << "\n";
        return 1;
    }
    QString error;
    const auto source = ComplimentText::Parse(QString::fromUtf8(file.readAll()), &error);
    if (!source) {
        err() << args[0] << ": " << error << "\n";
        return 1;
    }
    if (!DatabaseBuilder::Build(*source, args[1], args.size() == 2, &error)) {
        //: %1 is the database file, %2 why it cannot be made.
        err() << "kudora-db: " << KudoraDb::tr("cannot build %1: %2").arg(args[1], error) << "\n";
        return 1;
    }
    const ComplimentDatabase database = ComplimentDatabase::Open(args[1]);
    if (!database.isOpen()) {
        err() << database.errorText() << "\n";
        return 1;
    }
    //: %1 is the database file, %2 the number of types ("3 types").
    out() << KudoraDb::tr("Wrote %1: %n compliments, %2.", nullptr, int(source->compliments.size()))
                 .arg(args[1], typeCount(int(source->types.size())))
          << "\n";
    return 0;
}

int check(QStringList args) {
    // --strict: a database with anything to warn about fails the check.
    const bool strict = args.removeAll(QStringLiteral("--strict")) > 0;
    if (args.size() != 1)
        return usage();
    const ComplimentDatabase database =
        ComplimentDatabase::Open(args[0], ComplimentDatabase::Reading::Thorough);
    if (!database.isOpen()) {
        for (const QString &fault : database.faults()) {
            //: %1 is the database file, %2 what is wrong with it.
            err() << KudoraDb::tr("%1: error: %2").arg(args[0], fault) << "\n";
        }
        return 1;
    }
    if (!database.indexesChecked()) {
        //: %1 is the database file.
        out() << KudoraDb::tr("%1: note: the file is large, so its indexes were not compared "
                              "with their tables")
                     .arg(args[0])
              << "\n";
    }
    const QStringList warnings = DatabaseBuilder::Warnings(database);
    for (const QString &warning : warnings) {
        //: %1 is the database file, %2 what may be wrong with it.
        out() << KudoraDb::tr("%1: warning: %2").arg(args[0], warning) << "\n";
    }
    if (strict && !warnings.isEmpty()) {
        //: %1 is the database file; --strict is the option, typed as it is.
        err() << KudoraDb::tr("%1: %n warning(s), and --strict", nullptr, int(warnings.size()))
                     .arg(args[0])
              << "\n";
        return 1;
    }
    //: %1 is the database file, %2 the number of types ("3 types").
    out() << KudoraDb::tr("%1: OK, %n compliments, %2.", nullptr,
                          int(database.comps()->rows.size()))
                 .arg(args[0], typeCount(int(database.types()->rows.size())))
          << "\n";
    return 0;
}

int repair(const QStringList &args) {
    if (args.size() != 1)
        return usage();
    QString error;
    if (!DatabaseBuilder::Repair(args[0], &error)) {
        //: %1 is the database file, %2 why it cannot be repaired.
        err() << KudoraDb::tr("%1: error: cannot repair: %2").arg(args[0], error) << "\n";
        return 1;
    }
    return check(args);
}

int exportText(const QStringList &args) {
    if (args.isEmpty() || args.size() > 2)
        return usage();
    const ComplimentDatabase database = ComplimentDatabase::Open(args[0]);
    if (!database.isOpen()) {
        err() << database.errorText() << "\n";
        return 1;
    }
    const QByteArray text = ComplimentText::Format(DatabaseBuilder::Export(database)).toUtf8();
    if (args.size() == 1) {
        out().flush();
        fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    QSaveFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        //: %1 is a file, %2 why it cannot be written.
        err() << "kudora-db: "
              << KudoraDb::tr("cannot write %1: %2").arg(args[1], file.errorString()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    LoadUserTranslation(QCoreApplication::applicationDirPath(),
                        QStringLiteral(KUDORA_INSTALLED_DATA_DIR));
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == "--version") {
        out() << "kudora-db " << KUDORA_VERSION_STRING << "\n";
        return 0;
    }
    if (args.value(0) == "--help" || args.value(0) == "-h") {
        //: %1 is the usage. comps.va is a file name and the options are typed as they are.
        out() << KudoraDb::tr("Makes, checks and exports Kudora's compliment databases "
                              "(comps.va).\n\n%1\n  --help     show this text\n"
                              "  --version  show the version\n")
                     .arg(usageText());
        return 0;
    }
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == "build")
        return build(args);
    if (command == "check")
        return check(args);
    if (command == "export")
        return exportText(args);
    if (command == "repair")
        return repair(args);
    return usage();
}
