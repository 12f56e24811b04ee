// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

namespace kudora {

class MainForm;
struct MainFormOptions;
class TrayController;
class TrayHost;

// The main program's window and its notification icon, made and wired in one place: the window
// is the window, the icon is the icon, and what each asks of the other is said here.
class ProgramWindows : public QObject {
    Q_OBJECT
public:
    // Makes both, adds the icon, then shows the window (or not, when started minimised into a
    // notification area that shows the icon).
    explicit ProgramWindows(const MainFormOptions &options);
    ~ProgramWindows() override;

    MainForm &form() const { return *m_form; }
    TrayController &tray() const { return *m_tray; }

private:
    void connectIcon();

    std::unique_ptr<TrayHost> m_ownHost;
    std::unique_ptr<MainForm> m_form;
    TrayController *m_tray = nullptr;
};

} // namespace kudora
