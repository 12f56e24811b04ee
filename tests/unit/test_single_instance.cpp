// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One kudorix per user, whatever lies at the lock's place.
#include "kudorix/logic/ShowRequests.h"
#include "kudorix/logic/SingleInstance.h"
#include "support/TestEnvironment.h"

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
#include <mutex>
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
            requests, &ShowRequests::showRequested, requests,
            [this](const QByteArray &id) {
                const std::lock_guard<std::mutex> hold(idLock);
                lastStartupId = id;
                ++shown;
            },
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
    std::mutex idLock;
    QByteArray lastStartupId;
    QByteArray startupId() {
        const std::lock_guard<std::mutex> hold(idLock);
        return lastStartupId;
    }
};

int connectTo(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends `request` as it is and returns what came back before the other end closed. A line
// without its end is only known to be no request once the sender is done.
QByteArray exchange(const QString &path, const QByteArray &request) {
    const int fd = connectTo(path);
    if (fd < 0)
        return "(no connection)";
    ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    QByteArray answer;
    char buffer[64];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, n);
    ::close(fd);
    return answer;
}

// A running program of the version before startup ids: it answers the plain request only and
// closes the connection on any other line. Records in `lines` the lines it was sent.
struct OlderProgram {
    OlderProgram(const QString &path, QList<QByteArray> &lines) {
        const QByteArray native = QFile::encodeName(path);
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        listening = ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                    ::listen(listener, 4) == 0;
        serving = std::thread([this, &lines] {
            for (;;) {
                const int fd = ::accept(listener, nullptr, nullptr);
                if (fd < 0)
                    return;
                QByteArray line;
                char c;
                while (line.size() <= 64 && ::recv(fd, &c, 1, 0) == 1 && c != '\n')
                    line.append(c);
                lines.append(line);
                if (line == "show")
                    ::send(fd, "shown\n", 6, MSG_NOSIGNAL);
                ::close(fd);
            }
        });
    }
    ~OlderProgram() {
        ::shutdown(listener, SHUT_RDWR);
        serving.join();
        ::close(listener);
    }
    int listener = -1;
    bool listening = false;
    std::thread serving;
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

    // The launcher's startup id travels with the request, so the running program can be given
    // the focus for that launch; a line that is no request of ours is not answered.
    void theRequestLineCarriesAStartupId_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QByteArray>("startupId");
        QTest::newRow("plain, from an older second start")
            << QByteArray("show\n") << true << QByteArray();
        const QByteArray id = "kwin-1234-host-kudorix-0_TIME3141592";
        QTest::newRow("with an id") << "show " + id + "\n" << true << id;
        QTest::newRow("an id with a blank is dropped")
            << QByteArray("show a b\n") << true << QByteArray();
        QTest::newRow("an id with a control byte is dropped")
            << QByteArray("show a\x1b[2J\n") << true << QByteArray();
        QTest::newRow("an empty id") << QByteArray("show \n") << true << QByteArray();
        QTest::newRow("longer than a request") << "show " + QByteArray(600, 'x') + "\n"
                                               << false << QByteArray();
        QTest::newRow("another word") << QByteArray("showing\n") << false << QByteArray();
        QTest::newRow("no end of line") << QByteArray("show") << false << QByteArray();
    }
    void theRequestLineCarriesAStartupId() {
        QFETCH(QByteArray, request);
        QFETCH(bool, answered);
        QFETCH(QByteArray, startupId);
        const QString path = m_env.filePath("id.socket");
        RunningProgram running(path);
        QVERIFY(running.listening);
        QCOMPARE(exchange(path, request), answered ? QByteArray("shown\n") : QByteArray());
        if (answered) {
            QTRY_COMPARE(running.shown.load(), 1);
            QCOMPARE(running.startupId(), startupId);
        }
        running.Stop();
        QCOMPARE(running.shown.load(), answered ? 1 : 0);
    }

    void aSecondStartPassesItsStartupId() {
        const QString path = m_env.filePath("pass.socket");
        RunningProgram running(path);
        QVERIFY(running.listening);
        QVERIFY(ShowRequests::AskToShow(path, 10000, "launch-7_TIME99"));
        QTRY_COMPARE(running.shown.load(), 1);
        QCOMPARE(running.startupId(), QByteArray("launch-7_TIME99"));
        // Nothing the second start could not put on the line is sent.
        QVERIFY(ShowRequests::AskToShow(path, 10000, "two words"));
        QTRY_COMPARE(running.shown.load(), 2);
        QCOMPARE(running.startupId(), QByteArray());
    }

    // After an update the running program may be the older one: it refuses the line with an
    // id, and the second start asks again the old way rather than wait for it to end.
    void anOlderRunningProgramIsAskedTheOldWay() {
        const QString path = m_env.filePath("older.socket");
        QList<QByteArray> lines;
        auto older = std::make_unique<OlderProgram>(path, lines);
        QVERIFY(older->listening);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(ShowRequests::AskToShow(path, 10000, "launch-8_TIME100"));
        // At once, not after the waits for an answer.
        QVERIFY(clock.elapsed() < 5000);
        older.reset();
        QCOMPARE(lines, QList<QByteArray>({"show launch-8_TIME100", "show"}));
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
