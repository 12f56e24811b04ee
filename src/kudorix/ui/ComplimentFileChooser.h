// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kudora {

// Asks the user which file of compliments in text form to import, or where to export them;
// empty when cancelled.
class ComplimentFileChooser {
public:
    virtual ~ComplimentFileChooser() = default;
    virtual QString FileToImport(QWidget *parent) = 0;
    virtual QString FileToExport(QWidget *parent) = 0;
};

// The desktop's file dialogs, starting in the home folder.
class DialogComplimentFileChooser : public ComplimentFileChooser {
public:
    QString FileToImport(QWidget *parent) override;
    QString FileToExport(QWidget *parent) override;
};

} // namespace kudora
