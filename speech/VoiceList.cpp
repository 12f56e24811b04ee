#include "VoiceList.h"

#include "Speech.h"

#include <QComboBox>

namespace kudora {

void FillVoiceList(QComboBox *list, const Speech &speech, qint16 storedPosition,
                   std::function<void(int position)> onChoice) {
    for (int i = 1; i <= speech.VoiceCount(); ++i)
        list->addItem(speech.VoiceName(i));
    if (list->count() == 0) {
        list->setEnabled(false);
        list->setPlaceholderText(QObject::tr("No voices"));
        list->setToolTip(speech.unavailableReason());
    }
    list->setCurrentIndex(-1);
    QObject::connect(list, &QComboBox::currentIndexChanged, list, std::move(onChoice));
    if (storedPosition >= 0 && storedPosition < list->count())
        list->setCurrentIndex(storedPosition);
}

} // namespace kudora
