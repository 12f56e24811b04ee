#pragma once

#include <QtGlobal>
#include <functional>

class QComboBox;

namespace kudora {

class Speech;

// Fills a voice list with the engine's voices in its order (position p is voice p + 1), or
// disables it with the reason when there are none; then selects the stored position, which
// runs `onChoice` as a user's choice would. A stored position that is not in the list selects
// nothing. While the engine is still starting the list waits, disabled, and fills the moment
// the voices are known; `storedPosition` is asked for then.
void FillVoiceList(QComboBox *list, Speech &speech, std::function<qint16()> storedPosition,
                   std::function<void(int position)> onChoice);

} // namespace kudora
