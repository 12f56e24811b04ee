#pragma once

#include <QObject>

class QSocketNotifier;

namespace kudora {

// SIGTERM, SIGINT and SIGHUP as a Qt signal, so the program ends through its own steps (and
// saves what it must) when a session manager, a service manager or a terminal stops it.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject *parent = nullptr);

signals:
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace kudora
