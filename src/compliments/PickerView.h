// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// What a pick does to the window system, implemented by the window that shows compliments.
class PickerView {
public:
    virtual ~PickerView() = default;
    virtual void SetBusy(bool busy) = 0;
    // The compliment the pick ended on, shown when `found` and hidden when not.
    virtual void ShowCompliment(const QString &text, bool found) = 0;
    // A modal "No Hits!" message; returns when the user has closed it.
    virtual void ShowNoHits() = 0;
};

} // namespace kudora
