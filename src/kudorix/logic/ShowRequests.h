// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <vector>

class QSocketNotifier;

namespace kudora {

// A second start of the main program asks the running one to bring its window back, through a
// local socket beside the single-instance lock, in a folder only the user can enter. A plain
// Unix socket: Qt's local sockets would bring Qt Network and its libraries into every start.
// The request is one line, "show", or "show ID" with the launcher's startup notification id,
// which lets the window manager give the running program's window the focus for that launch.
class ShowRequests : public QObject {
    Q_OBJECT
public:
    // `socketPath`: where the running program listens.
    explicit ShowRequests(const QString &socketPath, QObject *parent = nullptr);
    ~ShowRequests() override;
    // The running program: listens, taking over a socket a dead program left behind, and
    // answers each request it takes.
    bool Listen();
    // The program is ending: no request is taken from now on, nor answered if taken before.
    void Close();
    // The second start: whether the running program took the request and answered. Short, so
    // a second start goes on at once when the running program is busy or ending.
    // `startupId`: the launch's startup notification id, if any; a running program of an
    // older version, which refuses it, is asked again without.
    static bool AskToShow(const QString &socketPath, int timeoutMs = 500,
                          const QByteArray &startupId = QByteArray());
    // What a request may carry as a startup id: printable ASCII without blanks, not too long
    // for one short line. Anything else is left out.
    static bool IsStartupId(const QByteArray &id);
    // The socket that goes with a single-instance lock file.
    static QString SocketFor(const QString &lockPath);

signals:
    // `startupId`: empty when the second start had none.
    void showRequested(const QByteArray &startupId);

private:
    // A connection taken, until its one line has come.
    struct Peer {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
        QByteArray received;
    };
    void acceptPeers();
    void readPeer(int fd);
    void dropPeer(int fd);
    std::vector<Peer>::iterator peerOf(int fd);

    QString m_path;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
    std::vector<Peer> m_peers;
};

} // namespace kudora
