// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QComboBox;

namespace kudora {

class Speech;

// A voice as the settings keep it: its position in the list and its name.
struct StoredVoiceChoice {
    qint16 position = -1;
    QString name;
};

// Fills a voice list with the engine's voices in its order (position p is voice p + 1), or
// disables it with the reason when there are none; then selects the stored voice (by name where
// the list has it, else by position), which runs `onChoice` as a user's choice would. A stored
// voice that is not in the list selects nothing. The engine is started if it was not yet; while
// it is still starting the list waits, disabled, and fills the moment the voices are known;
// `stored` is asked for then.
void FillVoiceList(QComboBox *list, Speech &speech, std::function<StoredVoiceChoice()> stored,
                   std::function<void(int position)> onChoice);

} // namespace kudora
