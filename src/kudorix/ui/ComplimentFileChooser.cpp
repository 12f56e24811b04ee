// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/ComplimentFileChooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace kudora {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ComplimentFileChooser)
};

QString filters() {
    //: The kind of file offered in the file dialogs; keep the patterns as they are.
    return Texts::tr("Compliments as text (*.tsv *.txt);;All files (*)");
}
} // namespace

QString DialogComplimentFileChooser::FileToImport(QWidget *parent) {
    return QFileDialog::getOpenFileName(parent, Texts::tr("Import Compliments"), QDir::homePath(),
                                        filters());
}

QString DialogComplimentFileChooser::FileToExport(QWidget *parent) {
    return QFileDialog::getSaveFileName(parent, Texts::tr("Export Compliments"),
                                        QDir::home().filePath(QStringLiteral("compliments.tsv")),
                                        filters());
}

} // namespace kudora
