// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kudora;

namespace {
// Doubles as folder and file name, giving Kudorix/Kudorix.conf. Several tests spell the name out,
// as in "Kudorix.conf.lock" and ".Kudorix.conf.aB3xY9", and the writer processes must save under
// it too, so a new name has to be changed in those places as well.
const QString kApp = QStringLiteral("Kudorix");

// A file that cannot be opened gives a marker text rather than empty bytes, so a missing file does
// not pass for an empty one in a comparison.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Makes the parent folder first, since opening a file does not. The flush is part of the result
// because QFile buffers: without it a full disk could go unnoticed until the file is closed.
bool put(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// What kind of node is at the path, not following a link: S_IFREG, S_IFLNK, ...
mode_t nodeType(const QString &path) {
    struct stat status;
    // Zero means nothing is there; it equals none of the S_IF types, so callers use it as
    // "absent". A link counts as there even when its target is missing.
    return ::lstat(QFile::encodeName(path), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

mode_t permissions(const QString &path) {
    struct stat status;
    // Follows a link, unlike nodeType(). The mask keeps the set-id and sticky bits, so a
    // comparison with 0640 also shows that none of those was added.
    return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Files a save left behind, such as a temporary copy: anything hidden in the folder.
QStringList hiddenFiles(const QString &folder) {
    // QDir leaves out dot files unless Hidden is given, and fifos, devices and broken links unless
    // System is given. With both, a leftover of whatever kind shows up in the list.
    return QDir(folder).entryList({QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden |
                                                              QDir::System | QDir::NoDotAndDotDot);
}

// The text the programs made of a QSettings value: a list read back as its items joined.
QString qsettingsText(const QVariant &value) {
    // QSettings splits an unquoted value at its commas and gives a QStringList. Joining with a
    // comma and one blank gives the text the store is expected to return for the same line.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    // The tests that compare with QSettings pass the same "<absent>" to ReadSetting() as the
    // default, so a key missing on both sides compares equal, while one that is present but empty
    // does not match a missing one.
    return value.isValid() ? value.toString() : QStringLiteral("<absent>");
}

// Reads one value the way QSettings does, from a copy of the file QSettings has never seen (it
// keeps what it read per file name).
QString readWithQSettings(const QByteArray &file, const QString &key) {
    // A new folder for each call gives the copy a path of its own. The QSettings object is a
    // temporary that ends with the return expression, so it is gone before the folder is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.conf"));
    if (!put(path, file))
        return QStringLiteral("<cannot copy>");
    return qsettingsText(QSettings(path, QSettings::IniFormat).value(key));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    // With `set` false the variable is removed and `value` is ignored. The old state is read in
    // the initialiser list, before the body changes anything.
    ScopedVariable(const char *name, const QByteArray &value, bool set = true)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable() {
        // qgetenv() gives an empty array both for an unset and for an empty variable. The flag
        // tells them apart, so a variable that was unset is removed again instead of being left
        // empty.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Just the pointer is kept, so the name must outlive the object. The callers pass string
    // literals.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// A 64 KiB tmpfs to fill up, for saving to a full disk. Mounting needs root.
class SmallDisk {
public:
    SmallDisk() {
        // A failure here is recorded, not raised: the caller must look at whyNot() before using
        // the disk, because without the mount path() is an ordinary folder of the file system
        // below it.
        if (::geteuid() != 0) {
            m_whyNot = QStringLiteral("mounting a small tmpfs needs root");
        } else if (::mount("tmpfs", QFile::encodeName(m_dir.path()), "tmpfs", 0,
                           "size=64k,mode=0700") != 0) {
            m_whyNot = QStringLiteral("cannot mount a tmpfs: %1").arg(std::strerror(errno));
        }
    }
    ~SmallDisk() {
        // An empty reason means the mount was made, so there is something to undo. This body runs
        // before m_dir is destroyed, so the tmpfs is off the folder by the time QTemporaryDir
        // removes it. MNT_DETACH lets the unmount go through even if a file on it is still open.
        if (m_whyNot.isEmpty())
            ::umount2(QFile::encodeName(m_dir.path()), MNT_DETACH);
    }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_dir.path(); }
    // Fills the disk with a file of its own until no more than `spare` bytes are free.
    bool fill(off_t spare) {
        // The filler sits at the top of the disk, outside the application's folder, and its name
        // has no leading dot, so hiddenFiles() does not take it for a leftover.
        const int fd = ::open(QFile::encodeName(m_dir.filePath(QStringLiteral("filler"))),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const QByteArray block(4096, 'f');
        off_t size = 0;
        ssize_t wrote;
        // Writes until the disk refuses, then cuts the end off again to free `spare` bytes. With
        // 4096 to spare, a filler that reached 40960 bytes is cut to 36864, which gives one block
        // back.
        while ((wrote = ::write(fd, block.constData(), size_t(block.size()))) > 0)
            size += wrote;
        // errno must be read before ftruncate() can change it. A loop that stopped for another
        // reason, such as a bad descriptor, does not count as a full disk.
        const bool full = wrote < 0 && errno == ENOSPC;
        // When the filler is smaller than `spare`, its length goes to 0 and not below: ftruncate()
        // refuses a negative length.
        const bool trimmed = ::ftruncate(fd, size > spare ? size - spare : 0) == 0;
        ::close(fd);
        return full && trimmed;
    }

private:
    QTemporaryDir m_dir;
    // Both the reason for a skip and the flag for the destructor: empty means mounted.
    QString m_whyNot;
};

// The warnings given while it lives.
class CaughtWarnings {
public:
    CaughtWarnings() {
        // A message handler is a plain function without an object, so the list and the previous
        // handler are static. Two catchers must therefore not live at the same time, and the list
        // is emptied here so that an earlier catcher's warnings do not count.
        s_caught.clear();
        s_previous = qInstallMessageHandler(&CaughtWarnings::handle);
    }
    ~CaughtWarnings() { qInstallMessageHandler(s_previous); }
    QStringList matching(const QString &part) const { return s_caught.filter(part); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg)
            s_caught << text;
        // Messages of every type go on to the handler that was there before, so they still reach
        // the test log.
        s_previous(type, context, text);
    }
    static inline QStringList s_caught;
    static inline QtMessageHandler s_previous = nullptr;
};

// What a settings file or its place is made into before a save.
enum class Damage {
    StrayQuote,
    BinaryJunk,
    LinkToDevice,
    Fifo,
    FolderAsFile,
    FolderAsLock,
    FifoAsLock,
    LockHeld,
    LinkToFile,
    DanglingLink,
    NearlyFullDisk,
    FullDisk,
};

// Holds what a careless rewrite would lose: a comment, a blank line and a second section. The read
// checks at the end of damagedFiles() expect exactly these values of TimerOn and Speed.
const QByteArray kHandKept = "; kept by hand\n[Startup]\nTimerOn=True\n\n[Saver]\nSpeed=40\n";
// The same file after Sex=F was saved: the new line follows the last key of its section and stands
// before the blank line.
const QByteArray kHandKeptWithSex =
    "; kept by hand\n[Startup]\nTimerOn=True\nSex=F\n\n[Saver]\nSpeed=40\n";

// Values that are hard to write in INI form.
void addOddValues() {
    // Two tests share these rows. One writes and reads with the store alone, the other goes
    // through QSettings in both directions, so a new row is checked for the round trip and for the
    // file format.
    QTest::addColumn<QString>("value");
    QTest::newRow("windows path") << "c:\\program files\\kudora";
    QTest::newRow("linux path with blanks") << "/home/ann/My Programs/kudora";
    QTest::newRow("apostrophe and quotes") << "You're the \"best\", truly";
    QTest::newRow("comma") << "warm, kind, funny";
    // In this format a leading at sign marks a value of another type, such as @Variant(...). Plain
    // text that begins with one is written with the sign doubled, so "@@x" further down needs
    // three.
    QTest::newRow("at sign first") << "@Variant(junk)";
    QTest::newRow("blanks around") << "  19  ";
    QTest::newRow("empty") << "";
    QTest::newRow("line break") << "two\nlines";
    QTest::newRow("unicode") << QString::fromUtf8("Très bien ☺");
    QTest::newRow("semicolon and equals") << "a=b; c";
    QTest::newRow("only blanks") << "   ";
    QTest::newRow("tabs around") << "\tx\t";
    QTest::newRow("lone quote") << "\"";
    QTest::newRow("quoted already") << "\"x\"";
    QTest::newRow("trailing backslash") << "C:\\Kudora\\";
    QTest::newRow("two at signs first") << "@@x";
    QTest::newRow("tagged like QSettings") << "@Invalid()";
    QTest::newRow("equals first") << "=x";
    QTest::newRow("looks like a comment") << "; not a comment";
    QTest::newRow("looks like a section") << "[Saver]";
    // Written carelessly as \x1fa1, the text would read back as the single character U+1FA1,
    // because a hex escape runs on as long as hex digits follow. The C++ literal is in two parts
    // for the same reason.
    QTest::newRow("control character before hex digits")
        << QStringLiteral("\x01") + QStringLiteral("fa1");
    // The short escape \0 followed by 7 would be read as the octal escape \07, one character
    // instead of two.
    QTest::newRow("nul before a digit") << QString(QChar(0)) + QStringLiteral("7");
    // One character of four UTF-8 bytes, which QString holds as two code units. Both halves must
    // be encoded together.
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("smile \xF0\x9F\x98\x80");
}
} // namespace

Q_DECLARE_METATYPE(Damage)

class TestSettingsStore : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // One store serves all tests and data rows, so whatever it remembers outlives a test; init()
    // sees to the files. It is declared after m_env, so it is built after the environment and
    // destroyed before it.
    SettingsStore m_store;

private slots:
    // QTest calls this before every test function and also before every data row, so a row does
    // not see the settings of the row before it.
    void init() { m_env.clearSettings(); }

    void missingKeyGivesDefault() {
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "Sex", "B"), QStringLiteral("B"));
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "Sex"), QString());
        // Reading never creates the file.
        QVERIFY(!QFile::exists(SettingsStore::Location(kApp)));
    }

    void valuesComeBackExactly_data() { addOddValues(); }
    void valuesComeBackExactly() {
        QFETCH(QString, value);
        QVERIFY(m_store.WriteSetting(kApp, "Startup", "RememberedComp1", value));
        // The default differs from all the values in the table, so a lost value shows, above all
        // in the empty row, where an empty default would hide it.
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "RememberedComp1", "default"), value);
    }

    void keysAndSectionsAreSeparate() {
        m_store.WriteSetting(kApp, "Startup", "TimerOn", "True");
        m_store.WriteSetting(kApp, "Saver", "TimerOn", "False");
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "TimerOn"), QStringLiteral("True"));
        QCOMPARE(m_store.ReadSetting(kApp, "Saver", "TimerOn"), QStringLiteral("False"));
        // Keys are case-sensitive: "FontUnderLine" is not "FontUnderline".
        m_store.WriteSetting(kApp, "Startup", "FontUnderLine", "True");
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "FontUnderline", "x"), QStringLiteral("x"));
    }

    void fileLivesInTheUsersConfigFolder() {
        m_store.WriteSetting(kApp, "Startup", "Sex", "F");
        // Spelled out and read with QFile, not through the store: a store that wrote to a wrong
        // place or in a wrong form would still agree with itself.
        const QString expected = m_env.filePath("config/Kudorix/Kudorix.conf");
        QCOMPARE(SettingsStore::Location(kApp), expected);
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("[Startup]") && text.contains("Sex=F"), qPrintable(text));
    }

    void handEditedListReadsAsText() {
        m_store.WriteSetting(kApp, "Startup", "Sex", "F");
        QFile file(SettingsStore::Location(kApp));
        // Startup is the last section in the file at this point, so a line added at the end
        // belongs to it.
        QVERIFY(file.open(QIODevice::Append));
        file.write("FontName=Times, Roman\n");
        file.close();
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "FontName"), QStringLiteral("Times, Roman"));
    }

    void deleteRemovesEverythingOfTheApplication() {
        m_store.WriteSetting(kApp, "Startup", "Sex", "F");
        m_store.WriteSetting(kApp, "Saver", "Speed", "20");
        // Settings of a second application, to show below that the deletion stops at the one it
        // was asked for.
        m_store.WriteSetting("Other", "Startup", "Keep", "yes");
        QVERIFY(m_store.DeleteAppSettings(kApp));
        // The same store object wrote these values, so getting the default back also shows that it
        // does not answer from memory once the file is gone.
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "Sex", "none"), QStringLiteral("none"));
        QCOMPARE(m_store.ReadSetting(kApp, "Saver", "Speed", "none"), QStringLiteral("none"));
        QVERIFY(!QFile::exists(SettingsStore::Location(kApp)));
        QVERIFY(!QFile::exists(SettingsStore::Location(kApp) + ".lock"));
        QCOMPARE(m_store.ReadSetting("Other", "Startup", "Keep"), QStringLiteral("yes"));
        // Deleting what is not there is no error.
        QVERIFY(m_store.DeleteAppSettings(kApp));
    }

    void twoProcessesWritingAtOnceLoseNothing() {
        QProcess first, second;
        // Each process saves 150 keys to its own section of the one shared file. If a save read
        // the file, and another process saved before it wrote, the other's key would be lost. Both
        // are started before either is waited for, so that they overlap.
        first.start(STORE_WRITER, {"keys", "Startup", "main", "150"});
        second.start(STORE_WRITER, {"keys", "Saver", "saver", "150"});
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        for (int i = 0; i < 150; ++i) {
            // The key main7 must hold "main-7", so a value saved under another key's name is
            // noticed too.
            QCOMPARE(m_store.ReadSetting(kApp, "Startup", "main" + QString::number(i)),
                     "main-" + QString::number(i));
            QCOMPARE(m_store.ReadSetting(kApp, "Saver", "saver" + QString::number(i)),
                     "saver-" + QString::number(i));
        }
    }

    void aProcessKilledWhileWritingLeavesAReadableFile() {
        // Saved once, before the rounds, in a section the writers do not touch. It must still be
        // there after each of the 12 kills.
        m_store.WriteSetting(kApp, "Startup", "AppPath", "/opt/kudora");
        const int size = 200000;
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(STORE_WRITER, {"forever", "Saver", "Big", QString::number(size)});
            QVERIFY(writer.waitForReadyRead(10000));
            // The delay is 20 to 99 ms, so the rounds hit different moments of a save.
            QTest::qWait(20 + QRandomGenerator::global()->bounded(80));
            ::kill(pid_t(writer.processId()), SIGKILL);
            // The process has to be gone before the file is looked at; otherwise it could still be
            // changing it.
            QVERIFY(writer.waitForFinished(10000));

            // A second opinion on the whole file: QSettings finds it by organisation and
            // application name, and its status shows whether it could be read and parsed.
            QSettings check(QSettings::NativeFormat, QSettings::UserScope, kApp, kApp);
            QCOMPARE(check.status(), QSettings::NoError);
            QCOMPARE(m_store.ReadSetting(kApp, "Startup", "AppPath"),
                     QStringLiteral("/opt/kudora"));
            const QString big = m_store.ReadSetting(kApp, "Saver", "Big");
            // Empty is allowed, since the kill may come before the first save is done. It also has
            // to be ruled out before front() is called.
            if (!big.isEmpty()) {
                QCOMPARE(big.size(), size);
                // A whole value is one character repeated 200000 times. A mix of two saves could
                // have the right length and still fail here: half of one letter and half of
                // another counts 100000.
                QCOMPARE(big.count(big.front()), size);
            }
        }
    }

    // Both ways between this store and QSettings: files written by either are read the same.
    void valuesCrossWithQSettings_data() { addOddValues(); }
    void valuesCrossWithQSettings() {
        QFETCH(QString, value);
        const QString path = SettingsStore::Location(kApp);
        QVERIFY(m_store.WriteSetting(kApp, "Startup", "RememberedComp1", value));
        // First direction: the bytes the store wrote, read by QSettings.
        QCOMPARE(readWithQSettings(contents(path), "Startup/RememberedComp1"), value);

        QTemporaryDir dir;
        const QString written = dir.filePath("written.conf");
        {
            // QSettings writes its file at the latest when it is destroyed. The braces end its
            // life before the file is copied below; without them the copy could be made before
            // there is anything to read.
            QSettings settings(written, QSettings::IniFormat);
            settings.setValue("Startup/RememberedComp1", value);
        }
        QVERIFY(put(path, contents(written)));
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "RememberedComp1", "<absent>"), value);
    }

    // Lines a person may type, read as QSettings reads them.
    void handEditedLinesReadAsQSettingsReadsThem_data() {
        // There is no column for the expected value. QSettings reads the same bytes and its answer
        // is the expectation, so a new row needs just the file and where to look.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("blanks around") << QByteArray("[Startup]\n  Sex  =  F  \n") << "Startup"
                                       << "Sex";
        QTest::newRow("quoted blanks") << QByteArray("[Startup]\nSex=\"  F \"\n") << "Startup"
                                       << "Sex";
        QTest::newRow("tabs around") << QByteArray("[Startup]\nSex=\tF\t\n") << "Startup"
                                     << "Sex";
        QTest::newRow("escapes") << QByteArray("[Startup]\nSex=a\\tb\\nc\\\\d\\\"e\\'\\?\n")
                                 << "Startup"
                                 << "Sex";
        // Shows where an escape ends: \x41 is A, \x00e9 takes four digits and stops at z, \101 is
        // an octal A, and \7 stops at b, which is no octal digit.
        QTest::newRow("hex and octal escapes")
            << QByteArray("[Startup]\nSex=\\x41\\x00e9z\\101\\7b\n") << "Startup"
            << "Sex";
        QTest::newRow("escaped trailing blank")
            << QByteArray("[Startup]\nSex=F\\x20\n") << "Startup"
            << "Sex";
        QTest::newRow("unknown escape") << QByteArray("[Startup]\nSex=a\\qb\n") << "Startup"
                                        << "Sex";
        QTest::newRow("x without digits") << QByteArray("[Startup]\nSex=a\\xg  \n") << "Startup"
                                          << "Sex";
        QTest::newRow("escape cut by the line end")
            << QByteArray("[Startup]\nSex=ab  \\x\n") << "Startup"
            << "Sex";
        QTest::newRow("backslash at the end of the file")
            << QByteArray("[Startup]\nSex=ab  \\\n") << "Startup"
            << "Sex";
        // QSettings drops the blanks around unquoted items, and qsettingsText() joins them evenly:
        // `Times,  Roman , x` becomes "Times, Roman, x". The store must even out the spacing in
        // the same way.
        QTest::newRow("comma list") << QByteArray("[Startup]\nSex=Times,  Roman , x\n") << "Startup"
                                    << "Sex";
        QTest::newRow("quoted item in a list")
            << QByteArray("[Startup]\nSex=\"a, b\" , c\n") << "Startup"
            << "Sex";
        QTest::newRow("comment after the value")
            << QByteArray("[Startup]\nSex=F ; chosen by Ann\n") << "Startup"
            << "Sex";
        QTest::newRow("quoted semicolon") << QByteArray("[Startup]\nSex=\"F;M\"\n") << "Startup"
                                          << "Sex";
        QTest::newRow("escaped semicolon") << QByteArray("[Startup]\nSex=F\\;M\n") << "Startup"
                                           << "Sex";
        QTest::newRow("equals in the value") << QByteArray("[Startup]\nSex=a=b\n") << "Startup"
                                             << "Sex";
        // Names have escapes of their own, with a percent sign: %65 and, in the long form of the
        // next row, %U0065 both stand for "e", and %75 in a section name stands for "u".
        QTest::newRow("escaped key") << QByteArray("[Startup]\nS%65x=F\n") << "Startup"
                                     << "Sex";
        QTest::newRow("wide escaped key") << QByteArray("[Startup]\nS%U0065x=F\n") << "Startup"
                                          << "Sex";
        QTest::newRow("escaped section") << QByteArray("[Start%75p]\nSex=F\n") << "Startup"
                                         << "Sex";
        QTest::newRow("blanks in the brackets") << QByteArray("[ Startup ]\nSex=F\n") << "Startup"
                                                << "Sex";
        QTest::newRow("two at signs") << QByteArray("[Startup]\nSex=@@F\n") << "Startup"
                                      << "Sex";
        // Becomes an invalid QVariant, which qsettingsText() reports as "<absent>". So the store
        // has to give the default although the line is there.
        QTest::newRow("invalid marker") << QByteArray("[Startup]\nSex=@Invalid()\n") << "Startup"
                                        << "Sex";
        QTest::newRow("byte array") << QByteArray("[Startup]\nSex=@ByteArray(F)\n") << "Startup"
                                    << "Sex";
        QTest::newRow("string marker") << QByteArray("[Startup]\nSex=@String(a\\0b)\n") << "Startup"
                                       << "Sex";
        // A valid value, but a rectangle has no text form, so the result is an empty string and
        // not "<absent>".
        QTest::newRow("geometry") << QByteArray("[Startup]\nSex=@Rect(1 2 3 4)\n") << "Startup"
                                  << "Sex";
        QTest::newRow("geometry of the wrong size")
            << QByteArray("[Startup]\nSex=@Size(1 2 3)\n") << "Startup"
            << "Sex";
        // One item with a single leading at sign makes QSettings return a list of variants instead
        // of a list of strings, so the join in qsettingsText() does not apply. With the sign
        // doubled, as in the next row, it stays a list of strings.
        QTest::newRow("list with a tagged item")
            << QByteArray("[Startup]\nSex=@x, y\n") << "Startup"
            << "Sex";
        QTest::newRow("list with two at signs")
            << QByteArray("[Startup]\nSex=@@x, y\n") << "Startup"
            << "Sex";
        QTest::newRow("key given twice") << QByteArray("[Startup]\nSex=F\nSex=M\n") << "Startup"
                                         << "Sex";
        QTest::newRow("section given twice")
            << QByteArray("[Startup]\nSex=F\n[Saver]\nx=1\n[Startup]\nSex=M\n") << "Startup"
            << "Sex";
        QTest::newRow("windows line ends")
            << QByteArray("[Startup]\r\nSex=F\r\nA=1\r\n") << "Startup"
            << "Sex";
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBF[Startup]\nSex=F\n") << "Startup"
            << "Sex";
        QTest::newRow("comments") << QByteArray("; top\n[Startup]\n  ; Sex=M\nSex=F\n") << "Startup"
                                  << "Sex";
        QTest::newRow("unicode") << QByteArray("[Startup]\nSex=Tr\xC3\xA8s\n") << "Startup"
                                 << "Sex";
        QTest::newRow("keys before any section")
            << QByteArray("Sex=M\n[Startup]\nA=1\n") << "Startup"
            << "Sex";
        // QSettings treats [General] as the place for keys without a section, so "General/Sex" is
        // not found in it. A section really called General is written [%General], as in the next
        // row.
        QTest::newRow("General is no section") << QByteArray("[General]\nSex=F\n") << "General"
                                               << "Sex";
        QTest::newRow("escaped General") << QByteArray("[%General]\nSex=F\n") << "General"
                                         << "Sex";
        QTest::newRow("other case") << QByteArray("[Startup]\nsex=F\n") << "Startup"
                                    << "Sex";
    }
    void handEditedLinesReadAsQSettingsReadsThem() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QVERIFY(put(SettingsStore::Location(kApp), file));
        // Both sides get the same bytes and the same default for a missing key. QSettings takes
        // section and key as one path joined by a slash.
        QCOMPARE(m_store.ReadSetting(kApp, section, key, "<absent>"),
                 readWithQSettings(file, section + '/' + key));
    }

    // A save touches the lines of its own keys and nothing else.
    void saveKeepsEveryOtherLine_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // The blanks before the key and around the equals sign stay. The remark after the value
        // goes, because everything from the value to the end of the line is replaced.
        QTest::newRow("changed key keeps its spelling")
            << QByteArray("; mine\n[Startup]\n  Sex = F ; Ann\nTimerOn=True\n\n[Saver]\nSpeed=40\n")
            << "Startup"
            << "Sex"
            << "M"
            << QByteArray("; mine\n[Startup]\n  Sex = M\nTimerOn=True\n\n[Saver]\nSpeed=40\n");
        // The new line goes right after the last key of the section. The comment below it stays
        // next to the section it introduces.
        QTest::newRow("new key at the end of its section")
            << QByteArray("[Startup]\nTimerOn=True\n; about the saver\n\n[Saver]\nSpeed=40\n")
            << "Startup"
            << "Sex"
            << "F"
            << QByteArray(
                   "[Startup]\nTimerOn=True\nSex=F\n; about the saver\n\n[Saver]\nSpeed=40\n");
        // The last line has to be ended first; otherwise the new text would run on from
        // "TimerOn=True". A blank line then sets the new section apart, which the empty file in
        // the next row does not need.
        QTest::newRow("new section at the end of a file without a last line end")
            << QByteArray("[Startup]\nTimerOn=True") << "Saver"
            << "Speed"
            << "40" << QByteArray("[Startup]\nTimerOn=True\n\n[Saver]\nSpeed=40\n");
        QTest::newRow("new section in an empty file") << QByteArray() << "Saver"
                                                      << "Speed"
                                                      << "40" << QByteArray("[Saver]\nSpeed=40\n");
        QTest::newRow("windows line ends")
            << QByteArray("[Startup]\r\nTimerOn=True\r\n") << "Startup"
            << "Sex"
            << "F" << QByteArray("[Startup]\r\nTimerOn=True\r\nSex=F\r\n");
        // Each new line ends as the line before it: a "\r" before the blank line's "\n" would
        // make the two one "\r\n", and the blank line would be gone.
        QTest::newRow("mixed line ends: a new key")
            << QByteArray("[Startup]\rRememberedComp1=a\r\n\n[Other]\nx=1\n") << "Startup"
            << "Sex"
            << "F" << QByteArray("[Startup]\rRememberedComp1=a\r\nSex=F\r\n\n[Other]\nx=1\n");
        // The last line end in the file is the "\r\n" after A=1, so that one is used to finish B=2
        // and for the three new lines, not the "\r" from the top.
        QTest::newRow("mixed line ends: a new section after a last line without one")
            << QByteArray("[Startup]\rA=1\r\nB=2") << "Saver"
            << "Speed"
            << "40" << QByteArray("[Startup]\rA=1\r\nB=2\r\n\r\n[Saver]\r\nSpeed=40\r\n");
        QTest::newRow("section given twice: the last")
            << QByteArray("[Startup]\nA=1\n[Saver]\nB=2\n[Startup]\nC=3\n") << "Startup"
            << "D"
            << "4" << QByteArray("[Startup]\nA=1\n[Saver]\nB=2\n[Startup]\nC=3\nD=4\n");
        // Reading gives the last of the two lines, so that is the one to change. With the first
        // changed instead, the read after the save would still give M.
        QTest::newRow("key given twice: the one read")
            << QByteArray("[Startup]\nSex=F\nSex=M\n") << "Startup"
            << "Sex"
            << "X" << QByteArray("[Startup]\nSex=F\nSex=X\n");
        // The new key follows A=1, the last line that is a key, so the line without an equals sign
        // ends up below it. The value is quoted because its comma would otherwise make it a list.
        QTest::newRow("byte order mark and odd lines kept")
            << QByteArray("\xEF\xBB\xBF; top\n[Startup]\n\x01junk\nA=1\nno equals\n") << "Startup"
            << "B"
            << "a, b"
            << QByteArray("\xEF\xBB\xBF; top\n[Startup]\n\x01junk\nA=1\nB=\"a, b\"\nno equals\n");
        // The open quote ends with its line. If it ran on, A=1 would count as part of the value
        // and be lost when the value is replaced.
        QTest::newRow("unterminated quote repaired")
            << QByteArray("[Startup]\nPausedUntil=\"2099-01-01\nA=1\n") << "Startup"
            << "PausedUntil"
            << "" << QByteArray("[Startup]\nPausedUntil=\nA=1\n");
        // The quoted F already reads as F, so the line keeps its quotes and its remark instead of
        // being written in the store's own style.
        QTest::newRow("same text, no write")
            << QByteArray("[Startup]\n Sex = \"F\" ; Ann\n") << "Startup"
            << "Sex"
            << "F" << QByteArray("[Startup]\n Sex = \"F\" ; Ann\n");
    }
    void saveKeepsEveryOtherLine() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        const QString path = SettingsStore::Location(kApp);
        QVERIFY(put(path, before));
        // Kept to compare inode numbers. A save puts a new file in the old one's place, so the
        // number changes; the same number afterwards means that the file was not replaced.
        struct stat old;
        QCOMPARE(::stat(QFile::encodeName(path), &old), 0);

        QVERIFY(m_store.WriteSetting(kApp, section, key, value));
        QCOMPARE(contents(path), after);
        QCOMPARE(m_store.ReadSetting(kApp, section, key), value);
        struct stat now;
        QCOMPARE(::stat(QFile::encodeName(path), &now), 0);
        // A save that changes nothing does not write.
        QCOMPARE(now.st_ino == old.st_ino, before == after);
    }

    // What each save leaves of a damaged file or of an odd node in its place.
    void damagedFiles_data() {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QByteArray>("before"); // the regular file holding the settings
        QTest::addColumn<bool>("saves");
        // Compared just where a regular file holds the settings. In the rows for a device, a fifo,
        // a folder in the file's place and a dangling link it is left empty and unused.
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("problem");
        // Makes the file larger than one 4096-byte block: 56 bytes of kHandKept and 6013 of
        // padding are 6069. With one block left free, a save can begin its copy but not finish it.
        const QByteArray pad = "[Notes]\nPad=" + QByteArray(6000, 'x') + '\n';
        QTest::newRow("stray quote")
            << Damage::StrayQuote
            << QByteArray("[Startup]\nPausedUntil=\"2099-01-01T06:00:00\nTimerOn=True\n\n"
                          "[Saver]\nSpeed=40\n")
            << true
            << QByteArray("[Startup]\nPausedUntil=\"2099-01-01T06:00:00\nTimerOn=True\nSex=F\n\n"
                          "[Saver]\nSpeed=40\n")
            << "";
        // The length is given because the first byte is a nul, at which a plain C string would
        // end. The quote and the open bracket near the end must not swallow the [Saver] line that
        // follows.
        const QByteArray junk("\x00\xFF\xFE\x01 junk \x7F\"[\n", 14);
        QTest::newRow("binary junk")
            << Damage::BinaryJunk << "[Startup]\nTimerOn=True\n" + junk + "[Saver]\nSpeed=40\n"
            << true << "[Startup]\nTimerOn=True\nSex=F\n" + junk + "[Saver]\nSpeed=40\n"
            << "";
        QTest::newRow("link to a device") << Damage::LinkToDevice << QByteArray() << false
                                          << QByteArray() << "it is not a regular file";
        QTest::newRow("fifo") << Damage::Fifo << QByteArray() << false << QByteArray()
                              << "it is not a regular file";
        QTest::newRow("folder in the file's place") << Damage::FolderAsFile << QByteArray() << false
                                                    << QByteArray() << "it is not a regular file";
        QTest::newRow("folder in the lock's place")
            << Damage::FolderAsLock << kHandKept << false << kHandKept
            << "Kudorix.conf.lock is not a regular file";
        QTest::newRow("fifo in the lock's place")
            << Damage::FifoAsLock << kHandKept << false << kHandKept
            << "Kudorix.conf.lock is not a regular file";
        QTest::newRow("lock held by another") << Damage::LockHeld << kHandKept << false << kHandKept
                                              << "another program holds Kudorix.conf.lock";
        QTest::newRow("link to a regular file")
            << Damage::LinkToFile << kHandKept << true << kHandKeptWithSex << "";
        QTest::newRow("dangling link") << Damage::DanglingLink << QByteArray() << false
                                       << QByteArray() << "which does not exist";
        QTest::newRow("nearly full disk") << Damage::NearlyFullDisk << kHandKept + pad << false
                                          << kHandKept + pad << "the disk is full";
        QTest::newRow("full disk")
            << Damage::FullDisk << kHandKept << false << kHandKept << "the disk is full";
    }
    void damagedFiles() {
        QFETCH(Damage, damage);
        QFETCH(QByteArray, before);
        QFETCH(bool, saves);
        QFETCH(QByteArray, after);
        QFETCH(QString, problem);

        // Declared before configHome and so destroyed after it: the variable has its old value
        // back before the disk is unmounted, also when a check fails and the function returns
        // early.
        std::optional<SmallDisk> disk;
        std::optional<ScopedVariable> configHome;
        if (damage == Damage::NearlyFullDisk || damage == Damage::FullDisk) {
            disk.emplace();
            if (!disk->whyNot().isEmpty())
                QSKIP(qPrintable(disk->whyNot()));
            // Has to come before Location() is called below, which takes the folder from this
            // variable.
            configHome.emplace("XDG_CONFIG_HOME", QFile::encodeName(disk->path()));
        }
        const QString path = SettingsStore::Location(kApp);
        const QString folder = QFileInfo(path).path();
        const QString lock = path + ".lock";
        const QString elsewhere = m_env.filePath("config/elsewhere");
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));

        // Cleared in the cases where no regular file holds settings. The rest of the test goes by
        // that: nothing is written beforehand, no contents are compared, and the reads must give
        // their defaults.
        QString settingsFile = path; // the regular file holding the settings, if any
        QString node;                // a node that must stay what it is
        // Stays -1 in all cases but LockHeld. Closing -1 after the save just fails and changes
        // nothing.
        int heldLock = -1;
        switch (damage) {
        case Damage::LinkToDevice:
            // A null device of the test's own where it can make one: a store that replaced the
            // node must not take the system's /dev/null with it.
            node = m_env.filePath("null");
            // Device 1, 3 is the null device on Linux. Making a device node takes privileges, so a
            // run as an ordinary user links to the system's own.
            if (::mknod(QFile::encodeName(node), S_IFCHR | 0666, makedev(1, 3)) != 0)
                node = "/dev/null";
            QVERIFY(QFile::link(node, path));
            settingsFile.clear();
            break;
        case Damage::Fifo:
            // Opening a fifo to read normally waits until somebody opens it to write, and nobody
            // does here. A store that opened it that way would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(path), 0600), 0);
            settingsFile.clear();
            break;
        case Damage::FolderAsFile:
            QVERIFY(QDir().mkdir(path));
            settingsFile.clear();
            break;
        case Damage::FolderAsLock:
            QVERIFY(QDir().mkdir(lock));
            break;
        case Damage::FifoAsLock:
            QCOMPARE(::mkfifo(QFile::encodeName(lock), 0600), 0);
            break;
        case Damage::LockHeld:
            // A flock() lock belongs to the opened file, not to the process. Holding it through
            // this descriptor therefore shuts out the store as well, though both are in one
            // process; a second process is not needed.
            heldLock = ::open(QFile::encodeName(lock), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
            QCOMPARE(::flock(heldLock, LOCK_EX), 0);
            break;
        case Damage::LinkToFile:
            settingsFile = elsewhere + "/mine.conf";
            // A relative target counts from the folder of the link: from config/Kudorix it leads
            // to config/elsewhere/mine.conf. Resolved from the working directory it would lead
            // somewhere else.
            QVERIFY(QFile::link("../elsewhere/mine.conf", path));
            break;
        case Damage::DanglingLink:
            settingsFile.clear();
            QVERIFY(QFile::link(elsewhere + "/missing.conf", path));
            break;
        // The remaining cases need no odd node: what is wrong is in the bytes of `before` or in
        // the space left on the disk.
        default:
            break;
        }
        if (!settingsFile.isEmpty()) {
            QVERIFY(put(settingsFile, before));
            // Mode 0640 differs from the 0600 that a new settings file gets, so the check after
            // the save can tell a kept mode from a fresh one.
            QVERIFY(QFile::setPermissions(settingsFile,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        // Comes after the settings file is in place, since that would no longer fit on a full
        // disk.
        if (disk)
            QVERIFY(disk->fill(damage == Damage::NearlyFullDisk ? 4096 : 0));
        // What is there before the save, to compare with afterwards. For a link this is the type
        // of the link itself, so replacing it with a regular file would show.
        const mode_t pathType = nodeType(path);
        const mode_t lockType = nodeType(lock);
        const QString linkTarget = QFile::symLinkTarget(path);
        const mode_t nodeKind = node.isEmpty() ? 0 : nodeType(node);

        // In the LockHeld case the lock is let go after the call returns, so a store that waited
        // for it without a limit would never come back.
        QElapsedTimer clock;
        clock.start();
        const bool saved = m_store.WriteSettings(kApp, "Startup", {{"Sex", "F"}});
        ::close(heldLock);
        QCOMPARE(saved, saves);
        QVERIFY2(clock.elapsed() < 10000, "the wait for the lock is bounded");
        if (saves) {
            // The store is shared by all rows, so a message left over from an earlier failed save
            // would show up here.
            QCOMPARE(m_store.LastError(), QString());
        } else {
            QVERIFY2(m_store.LastError().startsWith("Cannot save the settings to " + path + ": "),
                     qPrintable(m_store.LastError()));
            QVERIFY2(m_store.LastError().contains(problem), qPrintable(m_store.LastError()));
        }

        // On disk afterwards: every node what it was, the settings file as expected, no copy
        // left behind.
        QCOMPARE(nodeType(path), pathType);
        // Where there was no lock before, the save may have made one, so just a node that was
        // already there is checked.
        if (lockType != 0)
            QCOMPARE(nodeType(lock), lockType);
        QCOMPARE(QFile::symLinkTarget(path), linkTarget);
        if (!node.isEmpty())
            QCOMPARE(nodeType(node), nodeKind);
        if (!settingsFile.isEmpty()) {
            QCOMPARE(contents(settingsFile), after);
            QCOMPARE(permissions(settingsFile), mode_t(0640));
        }
        QCOMPARE(hiddenFiles(folder), QStringList());
        QCOMPARE(hiddenFiles(elsewhere), QStringList());
        if (damage == Damage::DanglingLink)
            QVERIFY(!QFile::exists(elsewhere + "/missing.conf"));

        // Read afterwards: what the file holds, every section of it; nothing from a node that is
        // no file, and without waiting on it.
        const bool holdsSettings = !settingsFile.isEmpty();
        QCOMPARE(m_store.ReadSetting(kApp, "Saver", "Speed", "none"),
                 holdsSettings ? "40" : "none");
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "TimerOn", "none"),
                 holdsSettings ? "True" : "none");
        // No row has Sex in its file to begin with, so finding F means the save went through and
        // "none" means that nothing of it got in.
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "Sex", "none"), saves ? "F" : "none");
        if (damage == Damage::StrayQuote) {
            QCOMPARE(m_store.ReadSetting(kApp, "Startup", "PausedUntil"),
                     QStringLiteral("2099-01-01T06:00:00"));
        }
    }

    // A line that cannot be read is told about once, with its file and number, however often
    // the file is read.
    void unreadableLinesAreToldOnce() {
        const QString path = SettingsStore::Location(kApp);
        QVERIFY(put(path, "[Startup]\nA=1\n\x02 told once \x03\nB=\"open\n"));
        CaughtWarnings warnings;
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "B"), QStringLiteral("open"));
        QVERIFY(m_store.WriteSetting(kApp, "Startup", "C", "3"));
        m_store.ReadSection(kApp, "Startup");
        // The file was read at least by ReadSetting() and ReadSection(), with a save in between,
        // and one warning naming both lines has to cover it all.
        const QStringList told = warnings.matching(path);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QRegularExpression("\\blines 3, 4\\b")), qPrintable(told[0]));
    }

    // The change sees the section as it is on the disk, written by whoever wrote last.
    void updateSectionStartsFromTheDisk() {
        QVERIFY(m_store.WriteSettings(kApp, "Startup", {{"A", "1"}, {"B", "2"}}));
        // A second store changes B behind the back of m_store. If m_store worked from what it
        // wrote itself, the sum would be 1 + 2 = 3 instead of 1 + 20 = 21.
        SettingsStore other;
        QVERIFY(other.WriteSetting(kApp, "Startup", "B", "20"));
        QHash<QString, QString> seen;
        // The function gets the section as it stands and returns the entries to save. `seen` is
        // captured by reference, so it must be filled in by the time UpdateSection() returns.
        QVERIFY(m_store.UpdateSection(kApp, "Startup", [&](const QHash<QString, QString> &onDisk) {
            seen = onDisk;
            return SettingsStore::Entries{
                {"Sum", QString::number(onDisk["A"].toInt() + onDisk["B"].toInt())}};
        }));
        const QHash<QString, QString> expected{{"A", "1"}, {"B", "20"}};
        QCOMPARE(seen, expected);
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "Sum"), QStringLiteral("21"));
    }

    // Two processes adding to one number: each read-modify-write is whole, none is lost.
    void twoProcessesUpdatingOneKeyLoseNoUpdate() {
        QProcess first, second;
        // Both processes raise the same key 60 times. If both read 7 and both wrote 8, one step
        // would be gone and the total would stay below 120. The lock must therefore cover the
        // reading as well as the writing.
        first.start(STORE_WRITER, {"count", "Startup", "Count", "60"});
        second.start(STORE_WRITER, {"count", "Startup", "Count", "60"});
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "Count"), QStringLiteral("120"));
    }

    void locationFollowsTheConfigFolder_data() {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << true << QByteArray("/srv/ann/cfg") << kApp
                             << "/srv/ann/cfg/Kudorix/Kudorix.conf";
        QTest::newRow("set with a trailing slash")
            << true << QByteArray("/srv/ann/cfg/") << kApp << "/srv/ann/cfg/Kudorix/Kudorix.conf";
        QTest::newRow("unset") << false << QByteArray() << kApp
                               << "/home/ann/.config/Kudorix/Kudorix.conf";
        QTest::newRow("empty") << true << QByteArray() << kApp
                               << "/home/ann/.config/Kudorix/Kudorix.conf";
        // XDG_CONFIG_HOME counts just as an absolute path. Empty or relative, it is treated as if
        // it were unset, and the folder is .config in HOME.
        QTest::newRow("relative") << true << QByteArray("cfg") << kApp
                                  << "/home/ann/.config/Kudorix/Kudorix.conf";
        QTest::newRow("other application") << true << QByteArray("/srv/ann/cfg") << "Other"
                                           << "/srv/ann/cfg/Other/Other.conf";
    }
    void locationFollowsTheConfigFolder() {
        QFETCH(bool, set);
        QFETCH(QByteArray, configHome);
        QFETCH(QString, application);
        QFETCH(QString, expected);
        // Fixed so that the fallback rows have a known answer. Both variables get their old values
        // back when the function ends, also after a failed comparison.
        const ScopedVariable home("HOME", "/home/ann");
        const ScopedVariable config("XDG_CONFIG_HOME", configHome, set);
        QCOMPARE(SettingsStore::Location(application), expected);
    }

    // What a killed save left of its copy goes with the next save, and nothing else does.
    void staleCopiesGoWithTheNextSave() {
        const QString path = SettingsStore::Location(kApp);
        const QString folder = QFileInfo(path).path();
        QVERIFY(QDir().mkpath(folder + "/sub"));
        QVERIFY(put(path, "[Startup]\nSex=M\n"));
        enum Kind { File, Folder, Link };
        struct Node {
            const char *name;
            Kind kind;
            bool old;
            bool removed;
        };
        // The first row is the pattern: a dot, the file's name, a dot and six letters or digits,
        // on an old regular file. The others each miss it in one point: too new, five characters,
        // a hyphen, something added at the end, no leading dot, another application, a subfolder,
        // a folder, a link.
        const Node nodes[] = {
            {".Kudorix.conf.aB3xY9", File, true, true},
            {".Kudorix.conf.Qw12Er", File, false, false}, // a save in another process, now
            {".Kudorix.conf.aB3xY", File, true, false},
            {".Kudorix.conf.aB3-Y9", File, true, false},
            {".Kudorix.conf.aB3xY9.bak", File, true, false},
            {"Kudorix.conf.aB3xY9", File, true, false},
            {".Other.conf.aB3xY9", File, true, false},
            {"sub/.Kudorix.conf.aB3xY9", File, true, false},
            {".Kudorix.conf.Dir123", Folder, true, false},
            {".Kudorix.conf.Lnk123", Link, true, false},
        };
        // Access time and modification time, in this order, both 120 seconds back.
        const timespec twoMinutesAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        for (const Node &node : nodes) {
            const QString name = folder + '/' + node.name;
            if (node.kind == File)
                QVERIFY(put(name, "[Startup]\nSex=F\n"));
            else if (node.kind == Folder)
                QVERIFY(QDir().mkdir(name));
            else
                QVERIFY(QFile::link(path, name));
            // The time is set on the link itself. Followed, it would change Kudorix.conf, to which
            // the link points, and leave the link looking new.
            if (node.old)
                QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(name), twoMinutesAgo,
                                     AT_SYMLINK_NOFOLLOW),
                         0);
        }
        // The value goes from M to F, so there is something to write. Saving the same text again
        // would leave the file alone.
        QVERIFY(m_store.WriteSetting(kApp, "Startup", "Sex", "F"));
        // A type of 0 means the node is gone, which is right just for the row marked as removed;
        // every other node must still be there.
        for (const Node &node : nodes)
            QVERIFY2(nodeType(folder + '/' + node.name) == 0 ? node.removed : !node.removed,
                     node.name);
        QCOMPARE(contents(path), QByteArray("[Startup]\nSex=F\n"));
    }

    // New settings are the user's only: the folders made for them and the file.
    void newSettingsAreTheUsersOnly() {
        const QString config = m_env.filePath("config");
        // Takes away the config folder itself, so that the save has to make both levels of folders
        // and their modes can be checked.
        QVERIFY(QDir(config).removeRecursively());
        QVERIFY(m_store.WriteSetting(kApp, "Startup", "Sex", "F"));
        // Folders and files made with the usual default modes would come out as 0755 and 0644
        // under a umask of 022, readable by other users.
        QCOMPARE(permissions(config), mode_t(0700));
        QCOMPARE(permissions(config + "/Kudorix"), mode_t(0700));
        QCOMPARE(permissions(SettingsStore::Location(kApp)), mode_t(0600));
        QCOMPARE(hiddenFiles(config + "/Kudorix"), QStringList());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
