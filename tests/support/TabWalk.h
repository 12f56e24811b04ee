// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace kudora::test {

// The object names the keyboard focus visits from `first` on, one Tab at a time, `steps` times:
// first's own name, then one a Tab.
inline QStringList TabWalk(QWidget *first, int steps) {
    first->setFocus(Qt::OtherFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    return walked;
}

} // namespace kudora::test
