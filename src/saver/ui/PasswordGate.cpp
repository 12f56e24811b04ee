// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/ui/PasswordGate.h"

#include "saver/logic/SaverPlatform.h"

#include <QWidget>

namespace kudora {

// Begin stores the platform's answer, and MayClose and End follow it, so End takes back only what
// Begin announced.
void PasswordGate::Begin() {
    m_asks = m_platform->AsksPasswordOnClose();
    if (m_asks)
        m_platform->SetScreenSaverRunning(true);
}

bool PasswordGate::MayClose(QWidget &window) {
    if (!m_asks)
        return true;
    window.unsetCursor();
    if (m_platform->VerifyPassword(&window))
        return true;
    // The saver stays open after a failed check, so the pointer is hidden again.
    window.setCursor(Qt::BlankCursor);
    return false;
}

void PasswordGate::End() {
    if (m_asks)
        m_platform->SetScreenSaverRunning(false);
}

} // namespace kudora
