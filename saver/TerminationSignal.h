#pragma once

#include <QObject>

class QSocketNotifier;

namespace kudora {

// SIGTERM and SIGINT as a Qt signal, so the program ends through its own steps (and saves
// what it must) when its host stops it.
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
