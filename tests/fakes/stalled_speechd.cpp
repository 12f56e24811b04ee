// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A speech service that takes every text and never says it: it answers the speech-dispatcher
// protocol (SSIP) far enough for a client to start and queue texts, but never reports that
// speaking began or ended. With --slow MS it also waits that long before its first answer to
// each client, as a service still starting does. With --mute-after-first it stops answering
// anything once it has taken a first text, as a service whose audio output hangs does. With
// --mute it never answers at all, as a hung service does; with --hang-up it closes each
// connection after its first answer, as a service that ends does. Each connection it takes is
// a line "connected" on its output.
// Usage: stalled_speechd SOCKET_PATH [--slow MS | --mute-after-first | --mute | --hang-up]
#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <cstdio>

namespace {

QByteArray answer(const QByteArray &command) {
    const QByteArray upper = command.toUpper();
    if (upper.startsWith("SPEAK"))
        return "230 OK RECEIVING DATA\r\n";
    if (upper.startsWith("LIST SYNTHESIS_VOICES"))
        // A voice for the "C" locale as well, so a client without a language set can start.
        return "249-Alpha\ten-US\tnone\r\n249-Beta\ten-US\tnone\r\n249-Gamma\tC\tnone\r\n"
               "249 OK VOICE LIST SENT\r\n";
    if (upper.startsWith("LIST OUTPUT_MODULES"))
        return "250-stalled\r\n250 OK MODULE LIST SENT\r\n";
    if (upper.startsWith("GET OUTPUT_MODULE"))
        return "251-stalled\r\n251 OK GET RETURNED\r\n";
    if (upper.startsWith("GET"))
        return "251-0\r\n251 OK GET RETURNED\r\n";
    if (upper.startsWith("HISTORY GET CLIENT_ID"))
        return "245-1\r\n245 OK CLIENT ID SENT\r\n";
    if (upper.startsWith("QUIT"))
        return "231 HAPPY HACKING\r\n";
    return "200 OK\r\n";
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: stalled_speechd SOCKET_PATH\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    const int slowMs = argc > 3 && QByteArray(argv[2]) == "--slow" ? atoi(argv[3]) : 0;
    const bool muteAfterFirst = argc > 2 && QByteArray(argv[2]) == "--mute-after-first";
    const bool mute = argc > 2 && QByteArray(argv[2]) == "--mute";
    const bool hangUp = argc > 2 && QByteArray(argv[2]) == "--hang-up";
    auto muted = std::make_shared<bool>(mute);
    QLocalServer::removeServer(path);
    QLocalServer server;
    if (!server.listen(path)) {
        std::fprintf(stderr, "stalled_speechd: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(
        &server, &QLocalServer::newConnection, [&server, slowMs, muteAfterFirst, muted, hangUp] {
            QLocalSocket *client = server.nextPendingConnection();
            std::printf("connected\n");
            std::fflush(stdout);
            auto receiving = std::make_shared<bool>(false);
            auto answered = std::make_shared<bool>(false);
            QObject::connect(client, &QLocalSocket::readyRead, client,
                             [client, receiving, answered, slowMs, muteAfterFirst, muted, hangUp] {
                                 if (!*answered && slowMs > 0)
                                     QThread::msleep(ulong(slowMs));
                                 *answered = true;
                                 while (client->canReadLine()) {
                                     const QByteArray line = client->readLine().trimmed();
                                     if (*muted)
                                         continue;
                                     if (*receiving) {
                                         // The text ends with a line holding one dot; it is queued,
                                         // never said.
                                         if (line == ".") {
                                             *receiving = false;
                                             client->write("225-1\r\n225 OK MESSAGE QUEUED\r\n");
                                             *muted = muteAfterFirst;
                                         }
                                         continue;
                                     }
                                     *receiving = line.toUpper().startsWith("SPEAK");
                                     client->write(answer(line));
                                     if (hangUp) {
                                         // Gone before the client can send its next command.
                                         client->flush();
                                         client->abort();
                                         return;
                                     }
                                 }
                             });
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        });
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}
