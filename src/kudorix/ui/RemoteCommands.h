// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kudorix/logic/CommandService.h"

#include <QObject>

namespace kudora {

class KudorixServices;
class ProgramWindows;

// The commands from the bus (kudorix --show, --pause, ...) done as the window's, the icon's
// and the menus' own: "&Tell Me Now", the Pause menu, "&Timer On", "E&xit".
class RemoteCommands : public QObject, public CommandTarget {
    Q_OBJECT
public:
    // Both must outlive this object.
    RemoteCommands(ProgramWindows &windows, KudorixServices &services, QObject *parent = nullptr);

    // Takes the bus name; a failure is said on stderr, and the program goes on without.
    bool Publish();
    // A start for --show or --tell-now: the window comes even where it would start minimised.
    void BringWindowForStart();
    CommandService &service() { return m_service; }

    void Show(const QByteArray &startupId) override;
    void TellMeNow() override;
    bool PauseUntil(const QDateTime &until) override;
    bool PauseUntilTomorrow() override;
    void Resume() override;
    void SetTimer(bool on) override;
    void Quit() override;
    bool timerOn() const override;
    QDateTime pausedUntil() const override;
    QString compliment() const override { return m_compliment; }
    QDateTime now() const override;
    bool ending() const override;

private:
    ProgramWindows &m_windows;
    KudorixServices &m_services;
    QString m_compliment;
    CommandService m_service;
};

} // namespace kudora
