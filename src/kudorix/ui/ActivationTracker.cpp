// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/ActivationTracker.h"

namespace kudora {

ActivationTracker::ActivationTracker(std::function<QWindow *()> mainWindow,
                                     std::function<bool(QWindow *)> isOwnDialog, int waitMs,
                                     QObject *parent)
    : QObject(parent), m_mainWindow(std::move(mainWindow)), m_isOwnDialog(std::move(isOwnDialog)),
      m_waitMs(waitMs) {
    m_timeout.setSingleShot(true);
    // Runs out only while still expected: any focus change ends the expectation first.
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        // Only a window still shown was brought forward; one hidden again meanwhile was not.
        const QWindow *main = m_mainWindow();
        if (main && main->isVisible())
            emit activated(false);
    });
}

void ActivationTracker::Expect() {
    m_timeout.start(m_waitMs);
}

void ActivationTracker::FocusChanged(QWindow *window) {
    // Judged as the focus leaves it: a dialog already gone hands nothing back.
    const bool fromOwnDialog = m_last && m_isOwnDialog(m_last);
    const bool activate = window && window == m_mainWindow() && (expecting() || fromOwnDialog);
    // Losing the focus to nowhere is no answer to a request: the expectation waits for where
    // the focus goes next.
    if (window)
        m_timeout.stop();
    m_last = window;
    if (activate)
        emit activated(true);
}

} // namespace kudora
