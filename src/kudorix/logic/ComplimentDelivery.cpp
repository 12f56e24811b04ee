// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/ComplimentDelivery.h"

#include "kudorix/logic/DeliveryWindow.h"
#include "kudorix/logic/KudorixCore.h"
#include "platform/ComplimentNotifier.h"
#include "speech/Speech.h"

#include <cstdio>

namespace kudora {

ComplimentDelivery::ComplimentDelivery(KudorixCore &core, QObject *parent)
    : QObject(parent), m_core(core) {}

void ComplimentDelivery::Stop() {
    m_stopped = true;
}

bool ComplimentDelivery::Deliver(ComplimentSource source, const QByteArray &startupId) {
    bool told = false;
    switch (source) {
    case ComplimentSource::TellMeNow:
    case ComplimentSource::Activation:
        return tell();
    case ComplimentSource::IconClick:
    case ComplimentSource::SecondStart:
        restore(startupId);
        return false;
    case ComplimentSource::IconDoubleClick:
        // While the restriction dialog is open, only the dialog comes forward.
        if (m_window && m_window->BringOpenRestrictionDialogForward(startupId))
            return false;
        told = tell();
        if (m_window)
            m_window->Restore(startupId);
        return told;
    case ComplimentSource::ShowCompliment:
        // The menu offers nothing while the restriction dialog is open.
        told = tell();
        if (m_window)
            m_window->Restore(startupId);
        return told;
    case ComplimentSource::Timer:
        if (m_core.settings().TimedAsNotification)
            return tellAsNotification();
        told = tell();
        if (m_window)
            m_window->BringTimedComplimentForward();
        return told;
    case ComplimentSource::AnotherOne:
        return tellAsNotification();
    }
    return false;
}

bool ComplimentDelivery::tell() {
    if (!m_core.session().isOpen())
        return false;
    const QString type = m_window ? m_window->TypeRestriction() : m_core.settings().Restriction;
    if (m_window)
        m_window->PickStarted();
    const PickResult pick = m_core.Tell(type);
    if (m_window)
        m_window->PickEnded(pick);
    if (!pick.found)
        return false;
    m_told = pick.text;
    if (m_window)
        m_window->Announce(pick.text);
    emit complimentShown(pick.text);
    if (m_core.settings().UseVoice)
        m_core.speech().SpeakText(pick.text);
    return true;
}

bool ComplimentDelivery::tellAsNotification() {
    // Picked, remembered and spoken as any compliment; only the window stays where it is.
    if (m_stopped || !tell())
        return false;
    // The text as the window's box holds it, so the notification and the window say the same.
    Notify(m_window ? m_window->ShownText() : m_told, false);
    return true;
}

void ComplimentDelivery::restore(const QByteArray &startupId) {
    if (m_window && !m_window->BringOpenRestrictionDialogForward(startupId))
        m_window->Restore(startupId);
}

void ComplimentDelivery::Notify(const QString &compliment, bool alsoInWindow) {
    m_notifyingAlsoInWindow = alsoInWindow;
    if (m_notifier)
        m_notifier().Show(compliment);
}

void ComplimentDelivery::NotificationOpened() {
    if (!m_stopped && m_window)
        m_window->ShowAsItIs();
}

void ComplimentDelivery::NotificationFailed(const QString &reason) {
    if (m_stopped || m_notifyingAlsoInWindow)
        return;
    if (!m_notifyFailureReported) {
        m_notifyFailureReported = true;
        std::fprintf(stderr,
                     "kudorix: no desktop notification service answers (%s); timed "
                     "compliments appear in the window instead.\n",
                     qPrintable(reason));
    }
    // The compliment has been picked: the window shows it, as a timed compliment always did.
    if (m_window)
        m_window->Restore(QByteArray());
}

} // namespace kudora
