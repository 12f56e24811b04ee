// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/ProgramWindows.h"

#include "kudorix/logic/ComplimentDelivery.h"
#include "kudorix/logic/KudorixCore.h"
#include "kudorix/logic/ShowRequests.h"
#include "kudorix/logic/TimedCompliments.h"
#include "kudorix/ui/KudorixServices.h"
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/TrayController.h"
#include "platform/ComplimentNotifier.h"
#include "widgets/Artwork.h"

#include <QAction>
#include <QMessageBox>
#include <cstdio>
#include <utility>

namespace kudora {

ProgramWindows::ProgramWindows(const KudorixOptions &options, KudorixServices &services,
                               ShowRequests *secondStarts)
    : m_core(std::make_unique<KudorixCore>(options, services.random())),
      m_timed(std::make_unique<TimedCompliments>(
          m_core->settings(), [&services]() -> QuietTimeProbe & { return services.quietTimes(); },
          [&services] { return services.now(); })),
      m_delivery(std::make_unique<ComplimentDelivery>(*m_core)),
      m_form(std::make_unique<MainForm>(*m_core, services, *m_timed, *m_delivery, options)) {
    // The icon with the timer state of this moment. It is added whether or not a notification
    // area exists yet, and shows as soon as one does.
    m_tray = new TrayController(ProgramIcon(), services.trayHost(), this);
    m_tray->timerAction()->setChecked(m_timed->running());
    connectIcon();
    connectTimer();
    joinComplimentSources(services, secondStarts);
    connect(m_form.get(), &MainForm::exitRequested, this, &ProgramWindows::End);
    connect(m_form.get(), &MainForm::choicesConfirmed, this, &ProgramWindows::SaveWithoutEnding);
    connect(m_form.get(), &MainForm::removed, this, [this] {
        // Nothing is saved, so the store stays empty of Kudora's settings.
        m_ended = true;
        m_timed->Stop();
        m_delivery->Stop();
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
    m_delivery->Stop();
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
    TimedCompliments *timed = m_timed.get();
    connect(tray, &TrayController::contextRequested, form,
            guarded([timed, tray] { tray->PopUp(timed->on(), timed->paused()); }));
    // A panel that opens the exported menu itself cannot be kept from opening it: while the
    // restriction dialog is open, the menu it opens offers nothing.
    connect(tray, &TrayController::menuAboutToShow, form, [form, timed, tray] {
        tray->PrepareMenu(timed->on(), timed->paused(), !form->restrictionDialogVisible());
    });
    connect(tray, &TrayController::preferences, form, &MainForm::ShowPreferences);
    connect(tray, &TrayController::myCompliments, form, &MainForm::ShowMyCompliments);
    connect(tray, &TrayController::startSaver, form,
            [form] { form->StartSaver(QStringLiteral("/s")); });
    connect(tray, &TrayController::saverSetup, form,
            [form] { form->StartSaver(QStringLiteral("/c")); });
    connect(tray, &TrayController::closeProgram, this, &ProgramWindows::End);
}

void ProgramWindows::joinComplimentSources(KudorixServices &services, ShowRequests *secondStarts) {
    ComplimentDelivery *delivery = m_delivery.get();
    const auto from = [delivery](ComplimentSource source) {
        return [delivery, source] {
            delivery->Deliver(source);
        };
    };
    connect(m_form.get(), &MainForm::tellMeNowClicked, delivery, from(ComplimentSource::TellMeNow));
    connect(m_form.get(), &MainForm::activated, delivery, from(ComplimentSource::Activation));
    connect(m_tray, &TrayController::clicked, delivery, from(ComplimentSource::IconClick));
    connect(m_tray, &TrayController::doubleClicked, delivery,
            from(ComplimentSource::IconDoubleClick));
    connect(m_tray, &TrayController::showCompliment, delivery,
            from(ComplimentSource::ShowCompliment));
    connect(m_timed.get(), &TimedCompliments::due, delivery, from(ComplimentSource::Timer));
    if (secondStarts)
        connect(secondStarts, &ShowRequests::showRequested, delivery,
                [delivery](const QByteArray &startupId) {
                    delivery->Deliver(ComplimentSource::SecondStart, startupId);
                });
    // The notifier is made when a compliment first goes to one, and joined then.
    delivery->SetNotifier([delivery, &services, joined = false]() mutable -> ComplimentNotifier & {
        ComplimentNotifier &notifier = services.notifier();
        if (!std::exchange(joined, true)) {
            connect(&notifier, &ComplimentNotifier::anotherOne, delivery,
                    [delivery] { delivery->Deliver(ComplimentSource::AnotherOne); });
            connect(&notifier, &ComplimentNotifier::opened, delivery,
                    &ComplimentDelivery::NotificationOpened);
            connect(&notifier, &ComplimentNotifier::failed, delivery,
                    &ComplimentDelivery::NotificationFailed);
        }
        return notifier;
    });
    connect(delivery, &ComplimentDelivery::complimentShown, m_form.get(),
            &MainForm::complimentShown);
}

} // namespace kudora
