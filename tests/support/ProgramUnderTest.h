// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kudorix/logic/KudorixCore.h"
#include "kudorix/logic/TimedCompliments.h"
#include "kudorix/ui/KudorixServices.h"
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/ProgramWindows.h"
#include "kudorix/ui/TrayController.h"

#include <memory>

namespace kudora::test {

// The main program as a test holds it, made as the program makes it: the window through
// `->` and `*`, the rest through core(), timed(), tray() and windows().
class ProgramUnderTest {
public:
    explicit ProgramUnderTest(const KudorixOptions &options)
        : m_services(std::make_unique<KudorixServices>(options)),
          m_windows(std::make_unique<ProgramWindows>(options, *m_services)) {}

    // What every test's program starts from: the bundled database, a program folder of its
    // own and no speech; a test sets what its behaviour needs on top.
    static KudorixOptions Options() {
        KudorixOptions options;
        options.databasePath = KUDORA_TEST_BIN_DIR "/comps.va";
        options.programDir = "/opt/kudora-test";
        options.speechEngine = "none";
        return options;
    }

    MainForm *operator->() const { return &m_windows->form(); }
    MainForm &operator*() const { return m_windows->form(); }
    MainForm *get() const { return m_windows ? &m_windows->form() : nullptr; }
    TrayController *tray() const { return &m_windows->tray(); }
    KudorixCore &core() const { return m_windows->core(); }
    TimedCompliments &timed() const { return m_windows->timed(); }
    ProgramWindows &windows() const { return *m_windows; }
    KudorixServices &services() const { return *m_services; }
    // Ends both, as the end of the program does.
    void reset() { m_windows.reset(); }

private:
    std::unique_ptr<KudorixServices> m_services;
    std::unique_ptr<ProgramWindows> m_windows;
};

} // namespace kudora::test
