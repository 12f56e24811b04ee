// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/logic/SetupRules.h"

#include "base/NumberText.h"

#include <cmath>

namespace kudora::SetupRules {

QString StepSpeed(const QString &text, int delta) {
    const double value = LeadingNumber(text) + delta;
    // The number form that keeps a place for the sign: a blank before positive numbers.
    QString stepped = QString::number(value, 'g', 15);
    if (value >= 0)
        stepped.prepend(u' ');
    stepped = ClampNumberText(stepped, 99);
    if (LeadingNumber(stepped) < 1)
        stepped = QStringLiteral("1");
    return stepped;
}

QString FontSizeText(double pointSize) {
    QString text = QString::number(std::round(pointSize * 10000) / 10000, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace kudora::SetupRules
