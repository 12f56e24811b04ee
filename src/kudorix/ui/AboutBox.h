// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace kudora {

// "About Kudora": the banner, the version and a notice; "OK" closes and discards it.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);
    // "Version 1.0.27", from the version the build sets.
    static QString VersionText();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kudora
