// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/RemoteCommands.h"

#include "kudorix/logic/ComplimentDelivery.h"
#include "kudorix/logic/TimedCompliments.h"
#include "kudorix/ui/KudorixServices.h"
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/ProgramWindows.h"

#include <cstdio>

namespace kudora {

RemoteCommands::RemoteCommands(ProgramWindows &windows, KudorixServices &services, QObject *parent)
    : QObject(parent), m_windows(windows), m_services(services), m_service(*this) {
    MainForm &form = windows.form();
    TimedCompliments &timed = windows.timed();
    connect(&form, &MainForm::complimentShown, this, [this](const QString &text) {
        m_compliment = text;
        m_service.AnnounceCompliment(text);
    });
    // The tip follows every change of the timer and its pause.
    connect(&timed, &TimedCompliments::tipChanged, this, [this] { m_service.Refresh(); });
    connect(&timed, &TimedCompliments::checkedChanged, this, [this] { m_service.Refresh(); });
    // Saved: the name goes at once, so a start or a waiting --quit need not wait for the rest
    // of the end.
    connect(&windows, &ProgramWindows::ended, this, [this] { m_service.Withdraw(); });
}

bool RemoteCommands::Publish() {
    QString error;
    if (m_service.Publish(&error))
        return true;
    std::fprintf(
        stderr, "kudorix: %s\n",
        qPrintable(tr("commands from the command line cannot reach this Kudora (%1)").arg(error)));
    return false;
}

void RemoteCommands::BringWindowForStart() {
    MainForm &form = m_windows.form();
    if (form.isHidden() || form.isMinimized())
        form.Restore();
}

void RemoteCommands::Show(const QByteArray &startupId) {
    // As a second start: the window back (or the open restriction dialog forward).
    m_windows.delivery().Deliver(ComplimentSource::SecondStart, startupId);
}

void RemoteCommands::TellMeNow() {
    // As the icon's "Show &Compliment", but a command can come while the restriction dialog is
    // open, where the menu offers nothing: then only the dialog comes forward.
    if (m_windows.form().BringOpenRestrictionDialogForward())
        return;
    m_windows.delivery().Deliver(ComplimentSource::ShowCompliment);
}

bool RemoteCommands::PauseUntil(const QDateTime &until) {
    if (!m_windows.timed().on())
        return false;
    m_windows.timed().Pause(until);
    return true;
}

bool RemoteCommands::PauseUntilTomorrow() {
    if (!m_windows.timed().on())
        return false;
    m_windows.timed().PauseUntilTomorrow();
    return true;
}

void RemoteCommands::Resume() {
    m_windows.timed().Resume();
}

void RemoteCommands::SetTimer(bool on) {
    m_windows.timed().SetOn(on);
}

void RemoteCommands::Quit() {
    m_windows.End();
}

bool RemoteCommands::timerOn() const {
    return m_windows.timed().on();
}

QDateTime RemoteCommands::pausedUntil() const {
    const TimerPause &pause = m_windows.timed().state().pause();
    return pause.isPaused() ? pause.until() : QDateTime();
}

QDateTime RemoteCommands::now() const {
    return m_services.now();
}

bool RemoteCommands::ending() const {
    return m_windows.hasEnded();
}

} // namespace kudora
