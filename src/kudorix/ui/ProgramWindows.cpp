// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/ProgramWindows.h"

#include "kudorix/logic/KudorixCore.h"
#include "kudorix/ui/KudorixServices.h"
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/TimedCompliments.h"
#include "kudorix/ui/TrayController.h"
#include "widgets/Artwork.h"

#include <QAction>
#include <QMessageBox>
#include <cstdio>

namespace kudora {

ProgramWindows::ProgramWindows(const KudorixOptions &options, KudorixServices &services)
    : m_core(std::make_unique<KudorixCore>(options, services.random())),
      m_timed(std::make_unique<TimedCompliments>(m_core->settings(), services)),
      m_form(std::make_unique<MainForm>(*m_core, services, *m_timed, options)) {
    // The icon with the timer state of this moment. It is added whether or not a notification
    // area exists yet, and shows as soon as one does.
    m_tray = new TrayController(ProgramIcon(), services.trayHost(), this);
    m_tray->timerAction()->setChecked(m_timed->running());
    connectIcon();
    connectTimer();
    connect(m_form.get(), &MainForm::exitRequested, this, &ProgramWindows::End);
    connect(m_form.get(), &MainForm::choicesConfirmed, this, &ProgramWindows::SaveWithoutEnding);
    connect(m_form.get(), &MainForm::removed, this, [this] {
        // Nothing is saved, so the store stays empty of Kudora's settings.
        m_ended = true;
        m_timed->Stop();
        m_form->SetEnding();
        m_form->hide();
        emit ended();
    });
    m_tray->Add(m_timed->tip());
    m_form->Present();
}

ProgramWindows::~ProgramWindows() {
    m_tray->Delete();
    m_form.reset();
}

void ProgramWindows::End() {
    end(true);
}

void ProgramWindows::EndWithSession() {
    end(false);
}

void ProgramWindows::end(bool withMessageBox) {
    if (m_ended) {
        // A stop from outside while the failure of this end is shown: no one may be there to
        // answer the box, and the failure is on stderr already.
        if (!withMessageBox && m_failureBox)
            m_failureBox->done(QMessageBox::Ok);
        return;
    }
    m_ended = true;
    m_form->SetEnding();
    m_timed->Stop();
    if (!m_core->Save(m_timed->storedPause()))
        reportSaveFailure(withMessageBox);
    m_tray->Delete();
    m_form->hide();
    emit ended();
}

void ProgramWindows::SaveWithoutEnding() {
    if (m_ended)
        return; // saved at the end already
    if (!m_core->Save(m_timed->storedPause()))
        reportSaveFailure(false);
}

void ProgramWindows::reportSaveFailure(bool withMessageBox) {
    const QString failure = m_core->saveFailure();
    std::fprintf(stderr, "kudorix: %s\n", qPrintable(failure));
    if (!withMessageBox)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kudora"), failure, QMessageBox::Ok,
                    m_form->isVisible() ? m_form.get() : nullptr);
    box.setObjectName(QStringLiteral("SaveFailed"));
    m_failureBox = &box;
    box.exec();
}

void ProgramWindows::connectTimer() {
    TimedCompliments *timed = m_timed.get();
    connect(timed, &TimedCompliments::tipChanged, m_tray, &TrayController::Modify);
    connect(timed, &TimedCompliments::checkedChanged, m_tray->timerAction(), &QAction::setChecked);
    // Qt has already flipped the check mark: its new state is the timer's new state.
    connect(m_tray, &TrayController::timerToggled, timed,
            [timed, this] { timed->SetOn(m_tray->timerAction()->isChecked()); });
    connect(m_tray, &TrayController::pauseForAnHour, timed, &TimedCompliments::PauseForAnHour);
    connect(m_tray, &TrayController::pauseUntilTomorrow, timed,
            &TimedCompliments::PauseUntilTomorrow);
    connect(m_tray, &TrayController::resume, timed, &TimedCompliments::Resume);
}

void ProgramWindows::connectIcon() {
    MainForm *form = m_form.get();
    TrayController *tray = m_tray;
    form->SetIconShownQuery([tray] { return tray->isShown(); });
    connect(form, &MainForm::iconUnwanted, tray, &TrayController::Delete);
    connect(tray, &TrayController::hostChanged, form, &MainForm::NotificationAreaChanged);

    // While the restriction dialog is open, the icon's clicks and menu wait for it: they only
    // bring it back into view.
    auto guarded = [form](auto action) {
        return [form, action] {
            if (!form->BringOpenRestrictionDialogForward())
                action();
        };
    };
    connect(tray, &TrayController::clicked, form, guarded([form] { form->Restore(); }));
    connect(tray, &TrayController::doubleClicked, form, guarded([form] {
                form->TellMeNow();
                form->Restore();
            }));
    TimedCompliments *timed = m_timed.get();
    connect(tray, &TrayController::contextRequested, form,
            guarded([timed, tray] { tray->PopUp(timed->on(), timed->paused()); }));
    // A panel that opens the exported menu itself cannot be kept from opening it: while the
    // restriction dialog is open, the menu it opens offers nothing.
    connect(tray, &TrayController::menuAboutToShow, form, [form, timed, tray] {
        tray->PrepareMenu(timed->on(), timed->paused(), !form->restrictionDialogVisible());
    });
    connect(tray, &TrayController::showCompliment, form, [form] {
        form->TellMeNow();
        form->Restore();
    });
    connect(tray, &TrayController::preferences, form, &MainForm::ShowPreferences);
    connect(tray, &TrayController::myCompliments, form, &MainForm::ShowMyCompliments);
    connect(tray, &TrayController::startSaver, form,
            [form] { form->StartSaver(QStringLiteral("/s")); });
    connect(tray, &TrayController::saverSetup, form,
            [form] { form->StartSaver(QStringLiteral("/c")); });
    connect(tray, &TrayController::closeProgram, this, &ProgramWindows::End);
}

} // namespace kudora
