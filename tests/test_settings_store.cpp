// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <csignal>

using namespace kudora;

namespace {
// Checks that settings come back exactly as written, that they lie in one file per application,
// and that this file survives other writers and sudden kills. Most tests write through m_store and
// read back through it; a few open the file directly to see or change what is on disk. The last
// two start a helper program, because only separate processes can show what happens when two write
// at once or one dies halfway. All of them use the same application name, so init() clears the
// settings first.
const QString kApp = QStringLiteral("Kudorix");
}

class TestSettingsStore : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    SettingsStore m_store;

private slots:
    void init() { m_env.clearSettings(); }

    void missingKeyGivesDefault() {
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "Sex", "B"), QStringLiteral("B"));
        // Without a default argument, a missing key reads as empty text.
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "Sex"), QString());
        // Reading never creates the file.
        QVERIFY(!QFile::exists(SettingsStore::Location(kApp)));
    }

    void valuesComeBackExactly_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("windows path") << "c:\\program files\\kudora";
        QTest::newRow("linux path with blanks") << "/home/ann/My Programs/kudora";
        QTest::newRow("apostrophe and quotes") << "You're the \"best\", truly";
        // QSettings reads an unquoted comma as the separator of a list, and a leading @ as the
        // mark of a typed value. These two rows make sure that neither changes plain text.
        QTest::newRow("comma") << "warm, kind, funny";
        QTest::newRow("at sign first") << "@Variant(junk)";
        QTest::newRow("blanks around") << "  19  ";
        QTest::newRow("empty") << "";
        QTest::newRow("line break") << "two\nlines";
        QTest::newRow("unicode") << QString::fromUtf8("Très bien ☺");
        QTest::newRow("semicolon and equals") << "a=b; c";
    }
    void valuesComeBackExactly() {
        QFETCH(QString, value);
        QVERIFY(m_store.WriteSetting(kApp, "Startup", "RememberedComp1", value));
        // The fallback differs from every row, the empty one too, so a lost value cannot pass for
        // a stored one.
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
        // Folder and file both carry the application's name, below the config folder of the test
        // environment.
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
        QVERIFY(file.open(QIODevice::Append));
        // Startup is the only section so far, so a line added at the end belongs to it. The value
        // has no quotes, as someone typing it by hand would leave it, and must still read as one
        // text with its comma and blank.
        file.write("FontName=Times, Roman\n");
        file.close();
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "FontName"), QStringLiteral("Times, Roman"));
    }

    void deleteRemovesEverythingOfTheApplication() {
        m_store.WriteSetting(kApp, "Startup", "Sex", "F");
        m_store.WriteSetting(kApp, "Saver", "Speed", "20");
        // A second application, to show that deleting one leaves the other's file alone.
        m_store.WriteSetting("Other", "Startup", "Keep", "yes");
        QVERIFY(m_store.DeleteAppSettings(kApp));
        QCOMPARE(m_store.ReadSetting(kApp, "Startup", "Sex", "none"), QStringLiteral("none"));
        QCOMPARE(m_store.ReadSetting(kApp, "Saver", "Speed", "none"), QStringLiteral("none"));
        QVERIFY(!QFile::exists(SettingsStore::Location(kApp)));
        QCOMPARE(m_store.ReadSetting("Other", "Startup", "Keep"), QStringLiteral("yes"));
        // Deleting what is not there is no error.
        QVERIFY(m_store.DeleteAppSettings(kApp));
    }

    void twoProcessesWritingAtOnceLoseNothing() {
        QProcess first, second;
        // Both writers change the same file in different sections. If one saved the file from an
        // old copy, it would wipe out keys the other had just added.
        first.start(STORE_WRITER, {"keys", "Startup", "main", "150"});
        second.start(STORE_WRITER, {"keys", "Saver", "saver", "150"});
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        // Each writer leaves 150 keys, such as main0 with the value "main-0", and every one must
        // be there.
        for (int i = 0; i < 150; ++i) {
            QCOMPARE(m_store.ReadSetting(kApp, "Startup", "main" + QString::number(i)),
                     "main-" + QString::number(i));
            QCOMPARE(m_store.ReadSetting(kApp, "Saver", "saver" + QString::number(i)),
                     "saver-" + QString::number(i));
        }
    }

    void aProcessKilledWhileWritingLeavesAReadableFile() {
        m_store.WriteSetting(kApp, "Startup", "AppPath", "/opt/kudora");
        // A large value makes each write take longer, so the kill is more likely to land in the
        // middle of one.
        const int size = 200000;
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(STORE_WRITER, {"forever", "Saver", "Big", QString::number(size)});
            // Waits for the writer's first output, so that the kill does not hit a process that is
            // still starting.
            QVERIFY(writer.waitForReadyRead(10000));
            // Waits 20 to 99 ms, different each round, so that the kills fall at different points
            // of a write.
            QTest::qWait(20 + QRandomGenerator::global()->bounded(80));
            ::kill(pid_t(writer.processId()), SIGKILL);
            // SIGKILL cannot be caught, so the writer has no chance to tidy up. Waiting here makes
            // sure it is gone before the file is read.
            QVERIFY(writer.waitForFinished(10000));

            // Reads the file with a separate QSettings object, whose status would show a format
            // error.
            QSettings check(QSettings::NativeFormat, QSettings::UserScope, kApp, kApp);
            QCOMPARE(check.status(), QSettings::NoError);
            QCOMPARE(m_store.ReadSetting(kApp, "Startup", "AppPath"),
                     QStringLiteral("/opt/kudora"));
            const QString big = m_store.ReadSetting(kApp, "Saver", "Big");
            // Big may be missing if no write was finished before the kill. If it is there it must
            // be whole: full length and one repeated character, since a mix of two writes could
            // show different ones.
            if (!big.isEmpty()) {
                QCOMPARE(big.size(), size);
                QCOMPARE(big.count(big.front()), size);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
