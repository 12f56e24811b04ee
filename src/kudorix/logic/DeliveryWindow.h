// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace kudora {

struct PickResult;

// What the delivery asks of the window that shows compliments.
class DeliveryWindow {
public:
    virtual ~DeliveryWindow() = default;

    // The type of compliment the user restricted the picks to, by name.
    virtual QString TypeRestriction() = 0;
    // A pick begins: the window shows that it is busy.
    virtual void PickStarted() = 0;
    // The window's answer to a pick: it shows the compliment when one was found and says
    // "No Hits!" when none was (returning once the user has closed that), then is idle again.
    virtual void PickEnded(const PickResult &pick) = 0;
    // Says a text to screen readers wherever the focus is.
    virtual void Announce(const QString &text) = 0;
    // What the window's box shows now.
    virtual QString ShownText() const = 0;
    // While the restriction dialog is open, the icon and a second start only bring it, and the
    // window behind it, back into view. False when the dialog is not open.
    virtual bool BringOpenRestrictionDialogForward(const QByteArray &startupId) = 0;
    // Brings the window back and gives it the focus, through the launch `startupId` where that
    // is known: the user asked for it.
    virtual void Restore(const QByteArray &startupId) = 0;
    // A timed compliment just picked comes forward, with the keyboard unless the user types
    // elsewhere.
    virtual void BringTimedComplimentForward() = 0;
    // Shows the window with the compliment it holds, picking none.
    virtual void ShowAsItIs() = 0;
};

} // namespace kudora
