// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;

namespace kudora {

// Screen readers name a drop-down list after its label and read its value from a text or a
// selection Qt does not offer for a list that cannot be edited, so the value went unsaid. The
// description carries it instead, kept up to date with the choice.
void DescribeByCurrentValue(QComboBox *box);

} // namespace kudora
