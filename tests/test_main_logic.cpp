#include "CommandLine.h"
#include "ComplimentTimer.h"
#include "MainLayout.h"
#include "MainSettings.h"
#include "NumberText.h"
#include "SingleInstance.h"
#include "StoredFont.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTest>
#include <unistd.h>

using namespace kudora;
using Action = MainCommandLine::Action;

class TestMainLogic : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void layoutAtTheMinimumIsTheDesign() {
        const MainLayout layout = MainLayout::For(5535, 2505);
        QCOMPARE(RoundHalfEven(layout.textHeight), 795.0);
        QCOMPARE(RoundHalfEven(layout.textWidth), 5415.0);
        QCOMPARE(RoundHalfEven(layout.buttonsTop), 1320.0);
    }

    void layoutSnapsToTheMinimumAndScales_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("outWidth");
        QTest::addColumn<double>("outHeight");
        QTest::newRow("too small") << 3000.0 << 1000.0 << 5535.0 << 2505.0;
        QTest::newRow("narrow only") << 4000.0 << 4000.0 << 5535.0 << 4000.0;
        QTest::newRow("maximised") << 28800.0 << 16200.0 << 28800.0 << 16200.0;
    }
    void layoutSnapsToTheMinimumAndScales() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, outWidth);
        QFETCH(double, outHeight);
        const MainLayout layout = MainLayout::For(width, height);
        QCOMPARE(layout.width, outWidth);
        QCOMPARE(layout.height, outHeight);
        QCOMPARE(layout.textWidth, outWidth * 0.97832);
        QCOMPARE(layout.buttonsTop, outHeight * 0.52695);
    }

    void timerRule_data() {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("ticks"); // ticks until the first compliment
        QTest::newRow("10") << "10" << 10;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("2.5 fires on the third") << "2.5" << 3;
        QTest::newRow("0 fires every tick") << "0" << 1;
        QTest::newRow("not a number counts as 10") << "ten" << 10;
        QTest::newRow("trailing text is not a number") << "5min" << 10;
        QTest::newRow("beyond 16 bits still fires") << "40000" << 40000;
    }
    void timerRule() {
        QFETCH(QString, minutes);
        QFETCH(int, ticks);
        ComplimentTimer timer;
        QCOMPARE(timer.Apply(true), QStringLiteral("Kudora Timer On"));
        for (int i = 1; i < ticks; ++i)
            QVERIFY(!timer.Tick(minutes));
        QVERIFY(timer.Tick(minutes));
        QCOMPARE(timer.minuteCount(), 0);
        // Then again after as many ticks.
        for (int i = 1; i < ticks; ++i)
            QVERIFY(!timer.Tick(minutes));
        QVERIFY(timer.Tick(minutes));
    }

    void timerStates() {
        ComplimentTimer timer;
        QVERIFY(!timer.enabled());
        QCOMPARE(timer.interval(), 0);
        QVERIFY(!timer.Tick("1")); // off: ticks do nothing
        timer.Apply(true);
        QCOMPARE(timer.interval(), 60000);
        timer.Tick("10");
        timer.Tick("10");
        QCOMPARE(timer.Apply(false), QStringLiteral("Kudora Timer Off"));
        QCOMPARE(timer.minuteCount(), 2); // stopping keeps the count
        timer.Apply(true);
        QCOMPARE(timer.minuteCount(), 0); // starting restarts it
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("type");
        QTest::newRow("none") << QStringList() << int(Action::RunWindow) << ""
                              << "";
        QTest::newRow("tell") << QStringList{"--tell"} << int(Action::Tell) << ""
                              << "";
        QTest::newRow("overrides") << QStringList{"--tell", "--sex", "f", "--type", "Mother's Day"}
                                   << int(Action::Tell) << "F"
                                   << "Mother's Day";
        QTest::newRow("help wins") << QStringList{"--tell", "--help"} << int(Action::Help) << ""
                                   << "";
        QTest::newRow("version") << QStringList{"--version"} << int(Action::Version) << ""
                                 << "";
        QTest::newRow("bad sex") << QStringList{"--tell", "--sex", "X"} << int(Action::Error) << ""
                                 << "";
        QTest::newRow("missing value")
            << QStringList{"--tell", "--type"} << int(Action::Error) << ""
            << "";
        QTest::newRow("override without tell")
            << QStringList{"--sex", "M"} << int(Action::Error) << "M"
            << "";
        QTest::newRow("unknown") << QStringList{"--frob"} << int(Action::Error) << ""
                                 << "";
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QString, sex);
        QFETCH(QString, type);
        const auto line = MainCommandLine::Parse(args);
        QCOMPARE(int(line.action), action);
        if (action != int(Action::Error)) {
            QCOMPARE(line.sex, sex);
            QCOMPARE(line.type, type);
        } else {
            QVERIFY(!line.error.isEmpty());
        }
    }

    void storedFontOverTheDesign() {
        const QFont design = StoredFont::DesignFont();
        QCOMPARE(design.pointSizeF(), 9.75);
        QVERIFY(design.bold());
        MainSettings empty;
        StoredFont kept = StoredFont::Apply(empty, design, Qt::black);
        QCOMPARE(kept.font, design);
        QCOMPARE(kept.color, QColor(Qt::black));

        MainSettings stored;
        stored.FontName = "DejaVu Serif";
        stored.FontSize = "14";
        stored.FontBold = "False";
        stored.FontItalic = "true";
        stored.FontUnderLine = "True";
        stored.FontStrikethru = "nonsense"; // unreadable: the design's value stays
        stored.ForeColor = "16711680";
        const StoredFont applied = StoredFont::Apply(stored, design, Qt::black);
        QCOMPARE(applied.font.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(applied.font.pointSizeF(), 14.0);
        QVERIFY(!applied.font.bold());
        QVERIFY(applied.font.italic());
        QVERIFY(applied.font.underline());
        QVERIFY(!applied.font.strikeOut());
        QCOMPARE(applied.color, QColor(0, 0, 255));

        MainSettings junk;
        junk.FontSize = "huge";
        junk.ForeColor = "-5";
        const StoredFont safe = StoredFont::Apply(junk, design, Qt::black);
        QCOMPARE(safe.font.pointSizeF(), 9.75);
        QCOMPARE(safe.color, QColor(Qt::black));
    }

    void oneInstancePerUser() {
        using Result = SingleInstance::Result;
        auto first = std::make_unique<SingleInstance>("kudorix-test");
        QCOMPARE(first->TryAcquire(), Result::Acquired);
        SingleInstance second("kudorix-test");
        QCOMPARE(second.TryAcquire(), Result::HeldByAnother);
        first.reset();
        QCOMPARE(second.TryAcquire(), Result::Acquired);
    }

    void aStaleLockIsTakenOver() {
        // What a crash or a power loss leaves: a lock naming a process that no longer runs.
        const QString folder = m_env.filePath("stale");
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile lock(folder + "/kudorix.lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("2147483600\nkudorix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        SingleInstance instance("kudorix", folder);
        QCOMPARE(instance.TryAcquire(), SingleInstance::Result::Acquired);
    }

    void aLockThatCannotBeWrittenIsReportedNotTakenForAnotherInstance() {
        if (::geteuid() == 0)
            QSKIP("root writes anywhere");
        const QString folder = m_env.filePath("readonly");
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        SingleInstance instance("kudorix", folder);
        QCOMPARE(instance.TryAcquire(), SingleInstance::Result::Failed);
        QVERIFY(instance.errorText().contains(folder));
    }

    void theLockFolderIsPrivate() {
        const QString open = m_env.filePath("open");
        QVERIFY(QDir().mkpath(open));
        QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther | QFile::WriteOther);
        QVERIFY(!SingleInstance::IsPrivateFolder(open));
        const QString link = m_env.filePath("link");
        QVERIFY(QFile::link(open, link));
        QVERIFY(!SingleInstance::IsPrivateFolder(link));
        QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(SingleInstance::IsPrivateFolder(open));
        QVERIFY(!SingleInstance::IsPrivateFolder(link)); // a link stays a link

        // Without a runtime folder the lock goes into one only this user can reach.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_env.filePath("cache")));
        QString error;
        const QString folder = SingleInstance::LockFolder(&error);
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY2(!folder.isEmpty(), qPrintable(error));
        QVERIFY(folder.startsWith(m_env.filePath("cache")));
        QVERIFY(SingleInstance::IsPrivateFolder(folder));
    }
};

QTEST_GUILESS_MAIN(TestMainLogic)
#include "test_main_logic.moc"
