// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VoiceList.h"

#include "Speech.h"

#include <QComboBox>

namespace kudora {

namespace {

void fill(QComboBox *list, const Speech &speech, const StoredVoiceChoice &stored) {
    {
        // Signals are held back while the list is rebuilt, since a combo box selects the first
        // item added to it and would run the choice handler for a voice nobody chose.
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
        // Back to no selection, so that selecting position 0 below is a change too and is
        // signalled.
        list->setCurrentIndex(-1);
    }
    // Outside the block, so the signal goes out. Voice 3 is position 2; 0 selects nothing.
    if (const int number = speech.StoredVoice(stored.position, stored.name); number > 0)
        list->setCurrentIndex(number - 1);
}

} // namespace

void FillVoiceList(QComboBox *list, Speech &speech, std::function<StoredVoiceChoice()> stored,
                   std::function<void(int position)> onChoice) {
    // Connected before the first fill, or the stored voice selected there would not reach the
    // handler.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, std::move(onChoice));
    fill(list, speech, stored());
    QObject::connect(&speech, &Speech::voicesReady, list,
                     [list, &speech, stored] { fill(list, speech, stored()); });
}

} // namespace kudora
