// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One kudorix per user, whatever lies at the lock's place.
#include "ShowRequests.h"
#include "SingleInstance.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QSysInfo>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace kudora;

namespace {

// The running program's side of show requests, on a thread of its own as a busy or ending
// program would answer them.
struct RunningProgram {
    explicit RunningProgram(const QString &path) : requests(new ShowRequests(path)) {
        thread.start();
        requests->moveToThread(&thread);
        QObject::connect(
            requests, &ShowRequests::showRequested, requests, [this] { ++shown; },
            Qt::DirectConnection);
        QMetaObject::invokeMethod(
            requests, [this] { listening = requests->Listen(); }, Qt::BlockingQueuedConnection);
    }
    ~RunningProgram() { Stop(); }
    void Close() {
        QMetaObject::invokeMethod(requests, &ShowRequests::Close, Qt::BlockingQueuedConnection);
    }
    void Stop() {
        if (!requests)
            return;
        QMetaObject::invokeMethod(
            requests, [this] { delete std::exchange(requests, nullptr); },
            Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    QThread thread;
    ShowRequests *requests;
    std::atomic<int> shown = 0;
    bool listening = false;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void oneInstancePerUser() {
        using Result = SingleInstance::Result;
        auto first = std::make_unique<SingleInstance>("kudorix-test");
        QCOMPARE(first->TryAcquire(), Result::Acquired);
        SingleInstance second("kudorix-test");
        QCOMPARE(second.TryAcquire(), Result::HeldByAnother);
        first.reset();
        QCOMPARE(second.TryAcquire(), Result::Acquired);
    }

    void aStartWaitsForAnInstanceThatIsEnding() {
        using Result = SingleInstance::Result;
        SingleInstance first("kudorix-ending");
        QCOMPARE(first.TryAcquire(), Result::Acquired);
        SingleInstance second("kudorix-ending");
        QCOMPARE(second.TryAcquire(50), Result::HeldByAnother);
        // The first has saved and lets go while the second waits.
        std::thread ending([&first] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            first.Release();
        });
        const Result result = second.TryAcquire(20000);
        ending.join();
        QCOMPARE(result, Result::Acquired);
        SingleInstance third("kudorix-ending");
        QCOMPARE(third.TryAcquire(), Result::HeldByAnother);
    }

    // A second start learns whether the running program took its request: one that is ending
    // may hold the connection but never read it, and the start must then go on.
    void aShowRequestCountsOnlyWhenAnswered() {
        const QString path = m_env.filePath("show.socket");
        RunningProgram running(path);
        QVERIFY(running.listening);
        QVERIFY(ShowRequests::AskToShow(path, 10000));
        QTRY_COMPARE(running.shown.load(), 1);
        running.Close();
        QVERIFY(!ShowRequests::AskToShow(path, 300));
        running.Stop();
        QCOMPARE(running.shown.load(), 1);

        // Taken by the kernel, never read: no answer.
        QLocalServer silent;
        QVERIFY(silent.listen(path));
        QVERIFY(!ShowRequests::AskToShow(path, 300));
    }

    // A program that died left its socket behind: the next one listens in its place, where
    // only the user may connect.
    void aDeadProgramsSocketIsTakenOver() {
        const QString path = m_env.filePath("dead.socket");
        const QByteArray native = QFile::encodeName(path);
        {
            const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
            QCOMPARE(::bind(left, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            ::close(left);
        }
        QVERIFY(QFileInfo(path).exists());
        RunningProgram running(path);
        QVERIFY(running.listening);
        QCOMPARE(QFileInfo(path).permissions() &
                     (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());
        QVERIFY(ShowRequests::AskToShow(path, 10000));
        QTRY_COMPARE(running.shown.load(), 1);

        running.Stop();
        QCOMPARE(running.shown.load(), 1);
    }

    // Whatever a crash, a power loss or a hand left at the lock's place, the program starts:
    // a file of any content is locked, anything else is reported and passed by, and nothing
    // there may block (a FIFO opened for writing would wait for a reader for ever).
    void whatLiesAtTheLocksPlaceNeverKeepsTheProgramOut_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("locked");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty, as a power cut leaves it") << "file" << QByteArray() << true;
        QTest::newRow("random bytes") << "file" << QByteArray("\x01\xff\x00junk\n", 8) << true;
        QTest::newRow("a dead process") << "file"
                                        << "2147483600\nkudorix\n" + host + "\n"
                                        << true;
        QTest::newRow("another host's lock")
            << "file" << QByteArray("1\nkudorix\nelsewhere\n") << true;
        QTest::newRow("negative pid") << "file" << QByteArray("-5\nkudorix\n") << true;
        QTest::newRow("overflowing pid")
            << "file" << QByteArray("99999999999999999999999\nkudorix\n") << true;
        QTest::newRow("a folder") << "folder" << QByteArray() << false;
        QTest::newRow("a FIFO") << "fifo" << QByteArray() << false;
        QTest::newRow("a link to a zero device") << "link" << QByteArray("/dev/zero") << false;
    }
    void whatLiesAtTheLocksPlaceNeverKeepsTheProgramOut() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, locked);
        const QString folder = m_env.filePath("odd-lock");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/kudorix.lock";
        const QByteArray native = QFile::encodeName(path);
        if (kind == "file") {
            QFile lock(path);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(content);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else {
            QCOMPARE(::symlink(content.constData(), native.constData()), 0);
        }
        QElapsedTimer clock;
        clock.start();
        SingleInstance instance("kudorix", folder);
        const SingleInstance::Result result = instance.TryAcquire();
        QVERIFY(clock.elapsed() < 2000);
        if (locked) {
            QCOMPARE(result, SingleInstance::Result::Acquired);
            SingleInstance second("kudorix", folder);
            QCOMPARE(second.TryAcquire(), SingleInstance::Result::HeldByAnother);
        } else {
            QCOMPARE(result, SingleInstance::Result::Failed);
            QVERIFY2(instance.errorText().contains(path) &&
                         instance.errorText().contains("starting anyway"),
                     qPrintable(instance.errorText()));
        }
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

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
