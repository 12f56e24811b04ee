/*
 * Ties a Speech child to the shared SaverContext and fills the context's settings during
 * construction; m_speech has to exist before LoadSettings runs, because that also selects a voice.
 */
#include "SetupDialog.h"

#include "SaverContext.h"
#include "Speech.h"

namespace kudora {

SetupDialog::SetupDialog(SaverContext &context, const QString &speechEngine, QWidget *parent)
    : QWidget(parent), m_context(context), m_speech(new Speech(this, speechEngine)) {
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(QString::fromLatin1(kCaption));
    LoadSettings();
}

void SetupDialog::LoadSettings() {
    LoadSaverSettings(m_context.store, m_context.memory, m_context.settings);
    m_speech->SelectVoice(m_speech->FindVoice(QStringLiteral("Mfg=Microsoft;Gender=1")));
}

} // namespace kudora
