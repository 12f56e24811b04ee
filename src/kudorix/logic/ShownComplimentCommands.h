// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/OwnCompliments.h"

#include <optional>

namespace kudora {

class KudorixCore;
class PickerView;

// What the window does to the compliment it shows, in the user's own database: "Keep" puts it
// into the type "Favourites", "Not this one" removes it, and Undo puts a removed one back
// while the window still shows it. After each change the window reads the own database, so
// the new type is offered and a removed compliment no longer comes.
class ShownComplimentCommands {
public:
    // `view`: the window that shows the picks of the database opened after a change.
    ShownComplimentCommands(KudorixCore &core, PickerView *view);

    // The type's name in the user's language.
    static QString FavouritesName();

    OwnResult Keep(const QString &shown);
    OwnResult NotThisOne(const QString &shown);
    // Whether Undo would put back `shown` (the removed one is what the window shows).
    bool CanUndo(const QString &shown) const;
    OwnResult Undo();
    // Another compliment is shown: the removed one can no longer be put back from here.
    void Shown(const QString &text);

private:
    OwnResult reopenAfter(const OwnResult &result, OwnCompliments &own);
    OwnCompliments own() const;

    KudorixCore &m_core;
    PickerView *m_view;
    std::optional<OwnCompliment> m_removed;
};

} // namespace kudora
