// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionAutostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kudora;

namespace {
constexpr const char *kCurrent = "org.kudora.Kudorix.desktop";
constexpr const char *kOld = "Kudora.desktop";

void write(const QString &path, const QByteArray &text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}
QByteArray read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestSessionAutostart : public QObject {
    Q_OBJECT

private slots:
    // The entry is named after the desktop id; an older version's "Kudora.desktop" counts as
    // the entry, is carried over with the user's own changes, and never stays beside it.
    void entryNames_data() {
        QTest::addColumn<QByteArray>("current"); // empty: no such file before
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QByteArray>("carriedOver"); // the current entry after carrying over
        QTest::newRow("none") << QByteArray() << QByteArray() << false << QByteArray();
        QTest::newRow("current only")
            << QByteArray("new") << QByteArray() << true << QByteArray("new");
        QTest::newRow("old only, kept as the user left it")
            << QByteArray() << QByteArray("X-GNOME-Autostart-enabled=false") << true
            << QByteArray("X-GNOME-Autostart-enabled=false");
        QTest::newRow("both: the current wins")
            << QByteArray("new") << QByteArray("old") << true << QByteArray("new");
    }
    void entryNames() {
        QFETCH(QByteArray, current);
        QFETCH(QByteArray, old);
        QFETCH(bool, enabled);
        QFETCH(QByteArray, carriedOver);
        QTemporaryDir folder;
        XdgSessionAutostart autostart(folder.path());
        QCOMPARE(autostart.EntryPath(), folder.filePath(kCurrent));
        if (!current.isEmpty())
            write(folder.filePath(kCurrent), current);
        if (!old.isEmpty())
            write(folder.filePath(kOld), old);
        QCOMPARE(autostart.IsEnabled(), enabled);

        QVERIFY(autostart.CarryOverOldEntry());
        QVERIFY(!QFile::exists(folder.filePath(kOld)));
        QCOMPARE(read(folder.filePath(kCurrent)), carriedOver);
        QCOMPARE(autostart.IsEnabled(), enabled);
    }

    // Turning it on or off handles both names, so the program never starts twice at login and
    // an old entry never survives "off".
    void enableAndDisableTakeTheOldEntry() {
        QTemporaryDir folder;
        XdgSessionAutostart autostart(folder.path());
        write(folder.filePath(kOld), "old");
        QVERIFY(autostart.Enable("/usr/bin/kudorix"));
        QVERIFY(read(folder.filePath(kCurrent)).contains("Exec=/usr/bin/kudorix"));
        QVERIFY(!QFile::exists(folder.filePath(kOld)));

        write(folder.filePath(kOld), "old");
        QVERIFY(autostart.Disable());
        QVERIFY(!QFile::exists(folder.filePath(kCurrent)));
        QVERIFY(!QFile::exists(folder.filePath(kOld)));
        QVERIFY(!autostart.IsEnabled());
        QVERIFY(autostart.Disable()); // nothing left: no error
    }
};

QTEST_GUILESS_MAIN(TestSessionAutostart)
#include "test_session_autostart.moc"
