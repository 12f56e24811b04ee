// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saver/logic/SaverCore.h"

#include <QObject>
#include <memory>

namespace kudora {

class SaverWindow;
class SetupChoosers;
class SetupDialog;
struct SaverServices;

// One saver process's windows over its session: the setup dialog and the saver window, each
// made when a mode needs it, joined here so that neither knows the other.
class SaverProgram : public QObject {
    Q_OBJECT
public:
    // Reads the settings. `choosers` null: Qt's colour and font dialogs.
    SaverProgram(SaverServices &context, SaverCore::Speaking speaking,
                 SetupChoosers *choosers = nullptr);
    ~SaverProgram() override;

    SaverCore &session() { return m_session; }
    SetupDialog *setup() const { return m_setup.get(); }
    SaverWindow *saver() const { return m_saver.get(); }

    // Whether a saver of another process runs on this display ("/s" then opens nothing). Where
    // the windows of other programs cannot be seen (Wayland) this takes the context's lock, kept
    // from here on; elsewhere a running saver is found by its two windows, hidden ones included.
    static bool AnotherRuns(SaverServices &context);

    // "/s": the saver over every screen. The setup dialog exists beside it, hidden, so that a
    // further "/s" finds both windows and ends at once.
    void Run();
    // Draws in another program's window; false when there is no such window.
    bool RunIn(quint64 host);
    // "/c": the setup dialog; its Preview runs the saver over it.
    void ShowSetup();
    // Stopped from outside: the saver ends, and the program ends, a preview over the setup
    // dialog included.
    void Terminate();

signals:
    // The program ends: the setup dialog was closed, or the saver stopped with no dialog shown
    // to return to.
    void finished();

private:
    SetupDialog &makeSetup();
    SaverWindow &makeSaver();
    void preview();
    void finish();

    SaverServices &m_context;
    SaverCore m_session;
    SetupChoosers *m_choosers;
    std::unique_ptr<SetupDialog> m_setup;
    std::unique_ptr<SaverWindow> m_saver; // gone before the dialog it may cover
    bool m_finished = false;
};

} // namespace kudora
