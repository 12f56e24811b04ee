// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech-ui/SpeechAboutDialog.h"

#include "speech/Speech.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kudora {

namespace {

struct Messages {
    Q_DECLARE_TR_FUNCTIONS(SpeechAboutDialog)
};

} // namespace

QString EngineAboutText(const Speech &speech) {
    if (!speech.unavailableReason().isEmpty()) {
        //: In place of a speech engine's name: there is none.
        const QString engine =
            speech.engineName().isEmpty() ? Messages::tr("none", "engine") : speech.engineName();
        //: %1 is the engine's name (such as "speechd"), %2 why there is no speech.
        return Messages::tr("Speech engine: %1\n\n%2").arg(engine, speech.unavailableReason());
    }
    //: In place of a voice's name: none is chosen.
    const QString voice = speech.ActiveVoice() > 0 ? speech.VoiceName(speech.ActiveVoice())
                                                   : Messages::tr("none", "voice");
    //: %1 is the engine's name (such as "speechd"), %2 a locale (such as "en_US"), %3 the
    //: number of voices, %4 a voice's name.
    const QString text =
        Messages::tr("Speech engine: %1 (Qt Text to Speech)\nLanguage: %2\nVoices: %3\n"
                     "Current voice: %4")
            .arg(speech.engineName(), speech.localeName(), QString::number(speech.VoiceCount()),
                 voice);
    if (speech.stallCount() == 0)
        return text;
    //: %1 is the description of the engine above.
    return Messages::tr("%1\n\nThe speech service stopped answering %n time(s); speaking went "
                        "on with the next compliment.",
                        nullptr, speech.stallCount())
        .arg(text);
}

void ShowEngineAbout(Speech &speech, QWidget *owner, const QString &title) {
    speech.Start();
    QMessageBox box(QMessageBox::Information, title, EngineAboutText(speech), QMessageBox::Ok,
                    owner);
    box.exec();
}

} // namespace kudora
