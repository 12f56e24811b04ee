// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kudora {

// A question before something that cannot be taken back: Yes or No, No the default, so an
// Enter pressed in haste changes nothing. True for Yes.
bool AskYesNo(QWidget *parent, const QString &question);

} // namespace kudora
