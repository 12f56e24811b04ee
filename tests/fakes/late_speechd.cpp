// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A speech service that starts late: it takes connections at once but passes them on to the
// real service, and its answers back, only DELAY_MS after it was itself started. Until then a
// client waits for the answer to its first command, as with a service still starting.
// Usage: late_speechd SOCKET_PATH REAL_SOCKET_PATH DELAY_MS
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <cstdio>

namespace {

// Joins a client to the real service from now on, what it already sent first.
void relay(QLocalSocket *client, const QString &target) {
    auto *service = new QLocalSocket(client);
    QObject::connect(service, &QLocalSocket::connected, client, [client, service] {
        service->write(client->readAll());
        QObject::connect(client, &QLocalSocket::readyRead, service,
                         [client, service] { service->write(client->readAll()); });
    });
    QObject::connect(service, &QLocalSocket::readyRead, client,
                     [client, service] { client->write(service->readAll()); });
    QObject::connect(service, &QLocalSocket::disconnected, client,
                     &QLocalSocket::disconnectFromServer);
    QObject::connect(service, &QLocalSocket::errorOccurred, client,
                     &QLocalSocket::disconnectFromServer);
    QObject::connect(client, &QLocalSocket::disconnected, service,
                     &QLocalSocket::disconnectFromServer);
    service->connectToServer(target);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: late_speechd SOCKET_PATH REAL_SOCKET_PATH DELAY_MS\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    const QString target = QFile::decodeName(argv[2]);
    const QDeadlineTimer ready(atoi(argv[3]));
    QLocalServer::removeServer(path);
    QLocalServer server;
    if (!server.listen(path)) {
        std::fprintf(stderr, "late_speechd: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&server, &target, &ready] {
        while (QLocalSocket *client = server.nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QTimer::singleShot(int(ready.remainingTime()), client,
                               [client, &target] { relay(client, target); });
        }
    });
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}
