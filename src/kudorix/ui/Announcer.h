// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace kudora {

// Says a text to screen readers wherever the focus is: a notification object that appears
// with the text as its name, which is what Orca reads out as it comes. It draws nothing.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);
    void Announce(const QString &text);

signals:
    void announced(const QString &text);
};

} // namespace kudora
