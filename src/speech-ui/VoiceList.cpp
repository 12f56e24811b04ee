// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech-ui/VoiceList.h"

#include "speech/Speech.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>

namespace kudora {

namespace {

struct Messages {
    Q_DECLARE_TR_FUNCTIONS(VoiceList)
};

// The designed tip, then the whole name of the voice chosen: voice names are longer than the
// box is wide ("English (America)+Annie").
void showWholeName(QComboBox *list, const QString &tip) {
    const QString name = list->currentText();
    list->setToolTip(name.isEmpty() ? tip : tip + u'\n' + name);
}

void fill(QComboBox *list, const Speech &speech, const StoredVoiceChoice &stored,
          const QString &tip) {
    {
        const QSignalBlocker quiet(list);
        list->clear();
        for (int i = 1; i <= speech.VoiceCount(); ++i)
            list->addItem(speech.VoiceName(i));
        list->setEnabled(list->count() > 0);
        if (list->count() == 0) {
            //: Shown in the empty voice list while the speech service starts, and when it
            //: has no voices.
            list->setPlaceholderText(speech.isStarting() ? Messages::tr("Starting speech...")
                                                         : Messages::tr("No voices"));
            list->setToolTip(speech.unavailableReason());
        }
        list->setCurrentIndex(-1);
        // The open list is as wide as its longest name.
        int widest = 0;
        const QFontMetrics metrics(list->view()->font());
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
        const int margins = 4 * metrics.averageCharWidth();
        list->view()->setMinimumWidth(widest + margins +
                                      list->view()->verticalScrollBar()->sizeHint().width());
    }
    if (const int number = speech.StoredVoice(stored.position, stored.name); number > 0)
        list->setCurrentIndex(number - 1);
    if (list->count() > 0)
        showWholeName(list, tip);
}

} // namespace

void FillVoiceList(QComboBox *list, Speech &speech, std::function<StoredVoiceChoice()> stored,
                   std::function<void(int position)> onChoice) {
    speech.Start();
    const QString tip = list->toolTip();
    QObject::connect(list, &QComboBox::currentIndexChanged, list, std::move(onChoice));
    QObject::connect(list, &QComboBox::currentTextChanged, list,
                     [list, tip] { showWholeName(list, tip); });
    fill(list, speech, stored(), tip);
    QObject::connect(&speech, &Speech::voicesReady, list,
                     [list, &speech, stored, tip] { fill(list, speech, stored(), tip); });
}

} // namespace kudora
