// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechAboutDialog.h"

#include "Speech.h"

#include <QMessageBox>

namespace kudora {

// The reason for being unavailable decides alone: when it is not empty, the voice details are left
// out, and an empty engine name reads as "none".
QString EngineAboutText(const Speech &speech) {
    if (!speech.unavailableReason().isEmpty()) {
        return QObject::tr("Speech engine: %1\n\n%2")
            .arg(speech.engineName().isEmpty() ? QObject::tr("none") : speech.engineName(),
                 speech.unavailableReason());
    }
    // Voice numbers count from 1, so 0 or less means that no voice is in force and there is no
    // name to ask for.
    const QString voice =
        speech.ActiveVoice() > 0 ? speech.VoiceName(speech.ActiveVoice()) : QObject::tr("none");
    // The two names go in through one arg() call, so a "%2" inside the engine name is not taken
    // for a place marker.
    QString text = QObject::tr("Speech engine: %1 (Qt Text to Speech)\nLanguage: %2\nVoices: %3\n"
                               "Current voice: %4")
                       .arg(speech.engineName(), speech.localeName())
                       .arg(speech.VoiceCount())
                       .arg(voice);
    // tr() fills %n from the count and picks the plural form by it.
    if (speech.stallCount() > 0)
        text += QObject::tr("\n\nThe speech service stopped answering %n time(s); "
                            "speaking went on with the next compliment.",
                            nullptr, speech.stallCount());
    return text;
}

void ShowEngineAbout(const Speech &speech, QWidget *owner, const QString &title) {
    QMessageBox box(QMessageBox::Information, title, EngineAboutText(speech), QMessageBox::Ok,
                    owner);
    box.exec();
}

} // namespace kudora
