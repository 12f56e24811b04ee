#include "VoiceList.h"

#include "Speech.h"

#include <QComboBox>

namespace kudora {

namespace {

void fill(QComboBox *list, const Speech &speech, qint16 storedPosition) {
    {
        const QSignalBlocker quiet(list);
        list->clear();
        for (int i = 1; i <= speech.VoiceCount(); ++i)
            list->addItem(speech.VoiceName(i));
        list->setEnabled(list->count() > 0);
        if (list->count() == 0) {
            list->setPlaceholderText(speech.isStarting() ? QObject::tr("Starting speech...")
                                                         : QObject::tr("No voices"));
            list->setToolTip(speech.unavailableReason());
        } else {
            list->setToolTip(QString());
        }
        list->setCurrentIndex(-1);
    }
    if (storedPosition >= 0 && storedPosition < list->count())
        list->setCurrentIndex(storedPosition);
}

} // namespace

void FillVoiceList(QComboBox *list, Speech &speech, std::function<qint16()> storedPosition,
                   std::function<void(int position)> onChoice) {
    QObject::connect(list, &QComboBox::currentIndexChanged, list, std::move(onChoice));
    fill(list, speech, storedPosition());
    QObject::connect(&speech, &Speech::voicesReady, list,
                     [list, &speech, storedPosition] { fill(list, speech, storedPosition()); });
}

} // namespace kudora
