// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/ui/SaverProgram.h"

#include "saver/logic/SaverServices.h"
#include "saver/ui/SaverWindow.h"
#include "saver/ui/SetupDialog.h"

namespace kudora {

SaverProgram::SaverProgram(SaverServices &context, SaverCore::Speaking speaking,
                           SetupChoosers *choosers)
    : m_context(context), m_session(context, speaking), m_choosers(choosers) {}

SaverProgram::~SaverProgram() = default;

SetupDialog &SaverProgram::makeSetup() {
    if (!m_setup) {
        m_setup = std::make_unique<SetupDialog>(m_session, m_choosers);
        connect(m_setup.get(), &SetupDialog::finished, this, &SaverProgram::finish);
        connect(m_setup.get(), &SetupDialog::previewRequested, this, &SaverProgram::preview);
    }
    return *m_setup;
}

SaverWindow &SaverProgram::makeSaver() {
    if (!m_saver) {
        m_saver = std::make_unique<SaverWindow>(m_context, m_session);
        connect(m_saver.get(), &SaverWindow::ended, this, [this] {
            // A preview returns to the dialog; otherwise the program ends with the saver.
            if (!m_setup || !m_setup->isVisible())
                finish();
            else
                m_context.running.Release();
        });
    }
    return *m_saver;
}

bool SaverProgram::AnotherRuns(SaverServices &context) {
    if (context.running.holdsAnything())
        return !context.running.Take();
    return context.windows->Exists(QString::fromLatin1(SetupDialog::kCaption)) &&
           context.windows->Exists(QString::fromLatin1(SaverWindow::kCaption));
}

void SaverProgram::Run() {
    makeSetup().winId();
    makeSaver().Start();
}

bool SaverProgram::RunIn(quint64 host) {
    return makeSaver().StartEmbedded(host);
}

void SaverProgram::ShowSetup() {
    makeSetup().show();
}

void SaverProgram::preview() {
    // Read again: the saver shows what the dialog has just stored.
    m_session.Load();
    // A running preview counts as a running saver, as its windows do where they can be seen.
    // One that runs already does not keep the preview from showing.
    m_context.running.Take();
    makeSaver().Start();
}

void SaverProgram::Terminate() {
    if (m_saver)
        m_saver->Terminate();
    finish();
}

void SaverProgram::finish() {
    if (!m_finished) {
        m_finished = true;
        emit finished();
    }
}

} // namespace kudora
