// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QMessageBox;

namespace kudora {

class ComplimentDelivery;
class KudorixCore;
class KudorixServices;
class MainForm;
struct KudorixOptions;
class ShowRequests;
class TimedCompliments;
class TrayController;

// The main program made and wired in one place: its core, the timed compliments, the delivery
// of compliments, the window and its notification icon. What each asks of the others is said
// here, and here the program ends: one save, its failure said, the icon gone.
class ProgramWindows : public QObject {
    Q_OBJECT
public:
    // Makes all of them, adds the icon, then shows the window (or not, when started minimised
    // into a notification area that shows the icon). `services` must outlive this object, and
    // so must `secondStarts`, the requests of later starts, where they are listened for.
    ProgramWindows(const KudorixOptions &options, KudorixServices &services,
                   ShowRequests *secondStarts = nullptr);
    ~ProgramWindows() override;

    KudorixCore &core() const { return *m_core; }
    TimedCompliments &timed() const { return *m_timed; }
    // Every compliment's road: a new source of compliments calls its Deliver().
    ComplimentDelivery &delivery() const { return *m_delivery; }
    MainForm &form() const { return *m_form; }
    TrayController &tray() const { return *m_tray; }

    // "E&xit", the close box, the icon's "Close": saves, says a failure in a message box and
    // ends.
    void End();
    // The same end when the session ends or the process is told to stop: a failure is said on
    // stderr only, as no one may be there to answer a box; one still open from "E&xit" closes.
    void EndWithSession();
    // Saves the settings and the memory as at the end, but goes on (a session's checkpoint,
    // choices just confirmed in a dialog, or a last save when the display server is gone); a
    // failure is said on stderr.
    void SaveWithoutEnding();
    bool hasEnded() const { return m_ended; }

signals:
    // The program should end now.
    void ended();

private:
    void end(bool withMessageBox);
    void reportSaveFailure(bool withMessageBox);
    void connectIcon();
    void connectTimer();
    // Every way a compliment is asked for, joined to the delivery: the one place a new source
    // of compliments is connected.
    void joinComplimentSources(KudorixServices &services, ShowRequests *secondStarts);

    std::unique_ptr<KudorixCore> m_core;
    std::unique_ptr<TimedCompliments> m_timed;
    std::unique_ptr<ComplimentDelivery> m_delivery;
    std::unique_ptr<MainForm> m_form;
    TrayController *m_tray = nullptr;
    bool m_ended = false;
    QPointer<QMessageBox> m_failureBox; // while the failure of the end is shown
};

} // namespace kudora
