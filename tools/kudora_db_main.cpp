// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kudora-db: builds a compliment database from its text form, checks one, exports one back.
#include "ComplimentDatabase.h"
#include "ComplimentText.h"
#include "DatabaseBuilder.h"
#include "KudoraVersion.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

using namespace kudora;

namespace {

// Built on first use and buffered, so text may reach stdout only when the static stream is
// destroyed as the program exits; anything written to stdout by other means has to flush this
// stream first to keep the order.
QTextStream &out() {
    static QTextStream stream(stdout);
    return stream;
}
QTextStream &err() {
    static QTextStream stream(stderr);
    return stream;
}

const char *const kUsage =
    "Usage:\n"
    "  kudora-db build SOURCE.tsv DATABASE [--no-index]   make a database from text\n"
    "  kudora-db check [--strict] DATABASE                check a database (--strict:\n"
    "                                                     warnings fail it too)\n"
    "  kudora-db export DATABASE [SOURCE.tsv]              write the text form\n"
    "  kudora-db repair DATABASE                          undo a change left interrupted and\n"
    "                                                     leave write-ahead-log mode (needs\n"
    "                                                     write access), then check it\n";

// A command used wrongly: the usage on the error output.
int usage() {
    // Exit status 2 marks wrong usage, apart from 1 for a command that ran and failed.
    err() << kUsage;
    err().flush();
    return 2;
}

int build(const QStringList &args) {
    // The option is accepted only as the third argument: "a.tsv comps.va --no-index" passes, while
    // "--no-index a.tsv comps.va" ends in the usage text.
    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "--no-index"))
        return usage();
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "kudora-db: cannot read " << args[0] << ": " << file.errorString() << "\n";
        return 1;
    }
    QString error;
    const auto source = ComplimentText::Parse(QString::fromUtf8(file.readAll()), &error);
    if (!source) {
        err() << args[0] << ": " << error << "\n";
        return 1;
    }
    // Two arguments mean --no-index was not given, so the third parameter is true; with the option
    // the size is 3 and it is false.
    if (!DatabaseBuilder::Build(*source, args[1], args.size() == 2, &error)) {
        err() << "kudora-db: cannot build " << args[1] << ": " << error << "\n";
        return 1;
    }
    // Opens the result again from disk, so success is reported only for a database that the reader
    // accepts. The counts printed below still come from the parsed source.
    const ComplimentDatabase database = ComplimentDatabase::Open(args[1]);
    if (!database.isOpen()) {
        err() << database.errorText() << "\n";
        return 1;
    }
    out() << "Wrote " << args[1] << ": " << source->compliments.size() << " compliments, "
          << source->types.size() << " types.\n";
    return 0;
}

// Takes its list by value because removing --strict changes it. The option may therefore stand
// before or after the database name, and exactly one argument must remain.
int check(QStringList args) {
    // --strict: a database with anything to warn about fails the check.
    const bool strict = args.removeAll(QStringLiteral("--strict")) > 0;
    if (args.size() != 1)
        return usage();
    const ComplimentDatabase database = ComplimentDatabase::Open(args[0]);
    if (!database.isOpen()) {
        for (const QString &fault : database.faults())
            err() << args[0] << ": error: " << fault << "\n";
        return 1;
    }
    const QStringList warnings = DatabaseBuilder::Warnings(database);
    for (const QString &warning : warnings)
        out() << args[0] << ": warning: " << warning << "\n";
    // Warnings have already been printed to stdout by now; without --strict they leave the result
    // at OK and the status at 0.
    if (strict && !warnings.isEmpty()) {
        err() << args[0] << ": " << warnings.size() << " warning(s), and --strict\n";
        return 1;
    }
    out() << args[0] << ": OK, " << database.comps()->rows.size() << " compliments, "
          << database.types()->rows.size() << " types.\n";
    return 0;
}

int repair(const QStringList &args) {
    if (args.size() != 1)
        return usage();
    QString error;
    if (!DatabaseBuilder::Repair(args[0], &error)) {
        err() << args[0] << ": error: cannot repair: " << error << "\n";
        return 1;
    }
    // The exit status is that of the check, so a repair that succeeds can still return 1 if the
    // database does not open afterwards.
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
        // Writes the UTF-8 bytes directly, so the text stream cannot re-encode them.
        fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    QSaveFile file(args[1]);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). The tests run
    // in order, so a short write never reaches commit() and an existing file keeps its old
    // content.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        err() << "kudora-db: cannot write " << args[1] << ": " << file.errorString() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // value(0) gives an empty string when there are no arguments, where args[0] would be out of
    // range.
    if (args.value(0) == "--version") {
        out() << "kudora-db " << KUDORA_VERSION_STRING << "\n";
        return 0;
    }
    if (args.value(0) == "--help" || args.value(0) == "-h") {
        out() << "Makes, checks and exports Kudora's compliment databases (comps.va).\n\n"
              << kUsage << "\n  --help     show this text\n  --version  show the version\n";
        return 0;
    }
    // Must come before takeFirst(), which needs a non-empty list.
    if (args.isEmpty())
        return usage();
    // Removes the command name, so each handler finds its first operand at args[0].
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
