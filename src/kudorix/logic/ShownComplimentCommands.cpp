// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/ShownComplimentCommands.h"

#include "kudorix/logic/KudorixCore.h"

#include <QCoreApplication>

namespace kudora {

// Each edit builds a fresh OwnCompliments, applies one change and passes the result through
// reopenAfter, which has the core open the own database if the change succeeded. A removal also
// fills m_removed, the single undo step that CanUndo compares by text and Undo puts back. Shown
// has to hear of each newly displayed text, so that the step is dropped once something else is on
// view.
ShownComplimentCommands::ShownComplimentCommands(KudorixCore &core, PickerView *view)
    : m_core(core), m_view(view) {}

QString ShownComplimentCommands::FavouritesName() {
    //: The name of the type of compliment that "Keep" puts the compliment shown into.
    return QCoreApplication::translate("ShownComplimentCommands", "Favourites");
}

OwnCompliments ShownComplimentCommands::own() const {
    // Asked afresh for each command, so the edit follows the database the core has in force at
    // that moment.
    const QString &inForce = m_core.databasePath();
    return OwnCompliments(OwnCompliments::PathFor(inForce), inForce);
}

OwnResult ShownComplimentCommands::reopenAfter(const OwnResult &result, OwnCompliments &own) {
    if (result.ok())
        m_core.OpenDatabase(own.path(), m_view);
    return result;
}

OwnResult ShownComplimentCommands::Keep(const QString &shown) {
    OwnCompliments own = this->own();
    return reopenAfter(own.Keep(shown, FavouritesName()), own);
}

OwnResult ShownComplimentCommands::NotThisOne(const QString &shown) {
    OwnCompliments own = this->own();
    OwnCompliment removed;
    const OwnResult result = reopenAfter(own.RemoveText(shown, &removed), own);
    // A failed removal leaves an earlier undo step as it was.
    if (result.ok())
        m_removed = removed;
    return result;
}

bool ShownComplimentCommands::CanUndo(const QString &shown) const {
    return m_removed && m_removed->text == shown;
}

OwnResult ShownComplimentCommands::Undo() {
    if (!m_removed)
        return {};
    OwnCompliments own = this->own();
    const OwnResult result = reopenAfter(own.Reinsert(*m_removed), own);
    // After a failure the compliment is kept, so Undo can be tried again.
    if (result.ok())
        m_removed.reset();
    return result;
}

void ShownComplimentCommands::Shown(const QString &text) {
    if (m_removed && m_removed->text != text)
        m_removed.reset();
}

} // namespace kudora
