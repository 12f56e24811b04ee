// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Catches the signals from now on, before Qt is up; they are reported once an object of
    // this class exists and events run. False when that cannot be set up.
    static bool CatchEarly();
    // Catches one more signal the same way, from now on (a program that some host stops with
    // another signal than these three).
    static bool AlsoCatch(int signalNumber);
    // Where caught signals arrive, for a module with its own copy of this class (-1: none),
    // and how that module takes them over.
    static int EarlyDescriptor();
    static void UseEarly(int descriptor);

signals:
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace kudora
