// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ComboValueDescription.h"

#include <QComboBox>

namespace kudora {

// Copies the box's text into its accessible description at once, since the signal only reports
// later changes, then at each change.
void DescribeByCurrentValue(QComboBox *box) {
    auto describe = [box] {
        box->setAccessibleDescription(box->currentText());
    };
    QObject::connect(box, &QComboBox::currentTextChanged, box, describe);
    describe();
}

} // namespace kudora
