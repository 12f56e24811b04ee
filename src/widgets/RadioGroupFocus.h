// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace kudora {

// Tab and Backtab enter a group of exclusive options on its checked button, not on the first
// one, as keyboard and screen-reader users expect; the tab order stays as it is.
class RadioGroupFocus : public QObject {
    Q_OBJECT
public:
    // For the exclusive buttons below `root` that exist now (auto-exclusive ones, grouped by
    // their parent, and those of an exclusive QButtonGroup): call it once they are made. The
    // helper belongs to `root`. A group with no checked option, or whose checked option cannot
    // take the focus, is entered as Qt enters it.
    static void Install(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit RadioGroupFocus(QWidget *root);
    void watch(QAbstractButton *button);
};

} // namespace kudora
