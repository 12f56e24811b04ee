// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora::SetupRules {

// An arrow of the speed box: the leading number plus `delta`, written with the blank that
// stands for a plus sign (" 19"), kept within 1 to 99.
QString StepSpeed(const QString &text, int delta);

// Point sizes are stored with up to four decimals and no trailing zeros: "12", "9.75".
QString FontSizeText(double pointSize);

} // namespace kudora::SetupRules
