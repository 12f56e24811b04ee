// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/ShowRequests.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kudora {

namespace {

constexpr char kShow[] = "show";
constexpr char kShown[] = "shown\n";
// One short line; anything longer is not a request of ours.
constexpr qsizetype kMaxLine = 512;
constexpr qsizetype kMaxStartupId = kMaxLine - 16;

// The startup id of a request line without its end; nullopt when it is no show request.
std::optional<QByteArray> startupIdOf(const QByteArray &line) {
    if (line == kShow)
        return QByteArray();
    const QByteArray prefix = QByteArray(kShow) + ' ';
    if (!line.startsWith(prefix))
        return std::nullopt;
    // A malformed id is dropped: the user still asked for the window.
    const QByteArray id = line.mid(prefix.size());
    return ShowRequests::IsStartupId(id) ? id : QByteArray();
}

std::optional<sockaddr_un> addressOf(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || size_t(native.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return address;
}

int newSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Waits for `events` on `fd` until `deadline`; false when the time ran out or it failed.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool connectWithin(int fd, const sockaddr_un &address, const QDeadlineTimer &deadline) {
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // A full backlog: the running program is busy; it may take us in a moment.
        if (errno != EAGAIN || deadline.hasExpired())
            return false;
        ::poll(nullptr, 0, 10);
    }
}

bool sendWithin(int fd, const QByteArray &bytes, const QDeadlineTimer &deadline) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n >= 0) {
            sent += n;
        } else if (errno == EAGAIN) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// The first line the other end sends, as far as it came before the deadline or the end;
// `closed` tells whether the other end closed the connection.
QByteArray readLineWithin(int fd, const QDeadlineTimer &deadline, bool *closed) {
    QByteArray line;
    *closed = false;
    while (!line.contains('\n') && line.size() < kMaxLine) {
        char buffer[kMaxLine];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            line.append(buffer, n);
        } else if (n == 0) {
            *closed = true;
            break;
        } else if (errno == EAGAIN) {
            if (!waitFor(fd, POLLIN, deadline))
                break;
        } else if (errno != EINTR) {
            break;
        }
    }
    return line;
}

} // namespace

ShowRequests::ShowRequests(const QString &socketPath, QObject *parent)
    : QObject(parent), m_path(socketPath) {}

ShowRequests::~ShowRequests() {
    Close();
}

QString ShowRequests::SocketFor(const QString &lockPath) {
    if (lockPath.isEmpty())
        return {};
    const QFileInfo lock(lockPath);
    return lock.dir().filePath(lock.completeBaseName() + QStringLiteral(".socket"));
}

bool ShowRequests::Listen() {
    const std::optional<sockaddr_un> address = addressOf(m_path);
    if (!address || m_listener >= 0)
        return false;
    const int fd = newSocket();
    if (fd < 0)
        return false;
    // Only the holder of the lock gets here: a socket at the place is a dead program's.
    ::unlink(address->sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0 ||
        ::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShowRequests::acceptPeers);
    return true;
}

void ShowRequests::acceptPeers() {
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        m_peers.push_back({fd, notifier, {}});
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { readPeer(fd); });
        // What came before the connection was taken is read now.
        readPeer(fd);
    }
}

void ShowRequests::readPeer(int fd) {
    const auto peer = peerOf(fd);
    if (peer == m_peers.end())
        return;
    char buffer[kMaxLine];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0 && peer->received.size() <= kMaxLine)
        peer->received.append(buffer, n);
    const qsizetype end = peer->received.indexOf('\n');
    if (end < 0) {
        // Gone without a whole line, or more than a request of ours: nothing to answer.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR) ||
            peer->received.size() > kMaxLine)
            dropPeer(fd);
        return;
    }
    // A line longer than a request of ours is none, whatever it begins with.
    const std::optional<QByteArray> startupId =
        end < kMaxLine ? startupIdOf(peer->received.left(end)) : std::nullopt;
    // The answer is sent before the connection closes.
    if (startupId)
        ::send(fd, kShown, sizeof kShown - 1, MSG_NOSIGNAL);
    dropPeer(fd);
    if (startupId)
        emit showRequested(*startupId);
}

std::vector<ShowRequests::Peer>::iterator ShowRequests::peerOf(int fd) {
    return std::find_if(m_peers.begin(), m_peers.end(), [fd](const Peer &p) { return p.fd == fd; });
}

void ShowRequests::dropPeer(int fd) {
    const auto peer = peerOf(fd);
    if (peer == m_peers.end())
        return;
    peer->notifier->setEnabled(false);
    // It may be the one whose signal runs now.
    peer->notifier->deleteLater();
    ::close(fd);
    m_peers.erase(peer);
}

void ShowRequests::Close() {
    while (!m_peers.empty())
        dropPeer(m_peers.back().fd);
    if (m_listener < 0)
        return;
    // Its own signal may be what runs now.
    m_notifier->setEnabled(false);
    m_notifier->deleteLater();
    m_notifier = nullptr;
    ::close(m_listener);
    m_listener = -1;
    if (const std::optional<sockaddr_un> address = addressOf(m_path))
        ::unlink(address->sun_path);
}

bool ShowRequests::IsStartupId(const QByteArray &id) {
    return !id.isEmpty() && id.size() <= kMaxStartupId &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

bool ShowRequests::AskToShow(const QString &socketPath, int timeoutMs,
                             const QByteArray &startupId) {
    const std::optional<sockaddr_un> address = addressOf(socketPath);
    if (!address)
        return false;
    const int fd = newSocket();
    if (fd < 0)
        return false;
    const bool withId = IsStartupId(startupId);
    const QByteArray request =
        withId ? QByteArray(kShow) + ' ' + startupId + '\n' : QByteArray(kShow) + '\n';
    const QDeadlineTimer sending(timeoutMs);
    bool answered = false;
    bool refused = false;
    if (connectWithin(fd, *address, sending) && sendWithin(fd, request, sending)) {
        // A program that is ending may have taken the connection but never reads it.
        answered = readLineWithin(fd, QDeadlineTimer(timeoutMs), &refused) == kShown;
    }
    ::close(fd);
    // Closed without an answer: an older program that knows only the plain request.
    if (!answered && refused && withId)
        return AskToShow(socketPath, timeoutMs);
    return answered;
}

} // namespace kudora
