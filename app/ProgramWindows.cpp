// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindows.h"

#include "Artwork.h"
#include "MainForm.h"
#include "TrayController.h"
#include "TrayHost.h"

#include <QAction>

namespace kudora {

ProgramWindows::ProgramWindows(const MainFormOptions &options)
    : m_form(std::make_unique<MainForm>(options)) {
    TrayHost *host = options.trayHost;
    if (!host) {
        m_ownHost = TrayHost::ForSession();
        host = m_ownHost.get();
    }
    // The icon with the timer state of this moment. It is added whether or not a notification
    // area exists yet, and shows as soon as one does.
    m_tray = new TrayController(ProgramIcon(), *host, this);
    m_tray->timerAction()->setChecked(m_form->timerRunning());
    connectIcon();
    m_tray->Add(m_form->timerState().tip());
    m_form->Present();
}

ProgramWindows::~ProgramWindows() {
    m_tray->Delete();
    m_form.reset();
}

void ProgramWindows::connectIcon() {
    MainForm *form = m_form.get();
    TrayController *tray = m_tray;
    form->SetIconShownQuery([tray] { return tray->isShown(); });
    connect(form, &MainForm::tipChanged, tray, &TrayController::Modify);
    connect(form, &MainForm::timerChecked, tray->timerAction(), &QAction::setChecked);
    connect(form, &MainForm::iconUnwanted, tray, &TrayController::Delete);
    connect(tray, &TrayController::hostChanged, form, &MainForm::NotificationAreaChanged);

    // While the restriction dialog is open, the icon's clicks and menu wait for it.
    auto guarded = [form](auto action) {
        return [form, action] {
            if (!form->restrictionDialogVisible())
                action();
        };
    };
    connect(tray, &TrayController::clicked, form, guarded([form] { form->Restore(); }));
    connect(tray, &TrayController::doubleClicked, form, guarded([form] {
                form->TellMeNow();
                form->Restore();
            }));
    connect(tray, &TrayController::contextRequested, form,
            guarded([form, tray] { tray->PopUp(form->timerOn(), form->timerPaused()); }));
    // A panel that opens the exported menu itself cannot be kept from opening it: while the
    // restriction dialog is open, the menu it opens offers nothing.
    connect(tray, &TrayController::menuAboutToShow, form, [form, tray] {
        tray->PrepareMenu(form->timerOn(), form->timerPaused(), !form->restrictionDialogVisible());
    });
    connect(tray, &TrayController::showCompliment, form, [form] {
        form->TellMeNow();
        form->Restore();
    });
    // Qt has already flipped the check mark: its new state is the timer's new state.
    connect(tray, &TrayController::timerToggled, form,
            [form, tray] { form->SetTimerFromMenu(tray->timerAction()->isChecked()); });
    connect(tray, &TrayController::pauseForAnHour, form, &MainForm::PauseForAnHour);
    connect(tray, &TrayController::pauseUntilTomorrow, form, &MainForm::PauseUntilTomorrow);
    connect(tray, &TrayController::resume, form, &MainForm::ResumeTimer);
    connect(tray, &TrayController::preferences, form, &MainForm::ShowPreferences);
    connect(tray, &TrayController::startSaver, form,
            [form] { form->StartSaver(QStringLiteral("/s")); });
    connect(tray, &TrayController::saverSetup, form,
            [form] { form->StartSaver(QStringLiteral("/c")); });
    connect(tray, &TrayController::closeProgram, form, &MainForm::Unload);
}

} // namespace kudora
