// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShowRequests.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace kudora {

namespace {
constexpr char kShow[] = "show\n";
constexpr char kShown[] = "shown\n";
} // namespace

ShowRequests::ShowRequests(const QString &socketPath, QObject *parent)
    : QObject(parent), m_path(socketPath) {}

QString ShowRequests::SocketFor(const QString &lockPath) {
    if (lockPath.isEmpty())
        return {};
    const QFileInfo lock(lockPath);
    return lock.dir().filePath(lock.completeBaseName() + QStringLiteral(".socket"));
}

bool ShowRequests::Listen() {
    if (m_path.isEmpty())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the lock gets here: a socket at the place is a dead program's.
    QLocalServer::removeServer(m_path);
    if (!m_server->listen(m_path))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            auto read = [this, peer] {
                // One short line; anything else is not a request of ours.
                if (!peer->canReadLine()) {
                    if (peer->bytesAvailable() > 64)
                        peer->abort();
                    return;
                }
                const QByteArray line = peer->readLine(64);
                if (line == kShow)
                    peer->write(kShown);
                // The answer is sent before the connection closes.
                peer->disconnectFromServer();
                if (line == kShow)
                    emit showRequested();
            };
            connect(peer, &QLocalSocket::readyRead, this, read);
            // What came before the connection was made is read now.
            if (peer->bytesAvailable() > 0)
                read();
        }
    });
    return true;
}

bool ShowRequests::AskToShow(const QString &socketPath, int timeoutMs) {
    if (socketPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kShow);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // A program that is ending may have taken the connection but never reads it.
    QDeadlineTimer deadline(timeoutMs);
    while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    return socket.readLine(64) == kShown;
}

void ShowRequests::Close() {
    if (m_server)
        m_server->close();
}

} // namespace kudora
