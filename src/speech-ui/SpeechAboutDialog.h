// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kudora {

class Speech;

// Our engines have no About box of their own: a small one naming the engine, its voices and
// the voice in force, or why there is no speech. Starts the engine if it was not yet.
void ShowEngineAbout(Speech &speech, QWidget *owner, const QString &title);

// The text that box shows.
QString EngineAboutText(const Speech &speech);

} // namespace kudora
