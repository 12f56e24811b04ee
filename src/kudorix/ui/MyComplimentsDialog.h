// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/OwnCompliments.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace kudora {

class ComplimentFileChooser;
class ComplimentFilter;
class ComplimentListModel;

// "My Compliments": the compliments in force, filtered by what is typed, to add to, edit,
// remove, import, export, or give up for the bundled ones. Every change goes to the user's
// own database (a copy of the one in force made at the first change) and is read back.
class MyComplimentsDialog : public QDialog {
    Q_OBJECT
public:
    // `files`: where import and export ask for a file; the desktop's dialogs when null. Both
    // must outlive the dialog.
    MyComplimentsDialog(OwnCompliments &own, ComplimentFileChooser *files = nullptr,
                        QWidget *parent = nullptr);
    ~MyComplimentsDialog() override;

    // Reads the compliments in force again, keeping the filter and, where it is still there,
    // the compliment selected.
    void reload();
    // The compliment selected (number 0 when none is).
    OwnCompliment selected() const;

protected:
    void showEvent(QShowEvent *event) override;
    // Back from the main window, where Keep or Not This One may have changed the compliments
    // and their numbers: read again, so an edit or removal meets the compliment the user sees.
    void changeEvent(QEvent *event) override;

signals:
    // The compliments in force changed: the program's picks should come from them now.
    void complimentsChanged();

private:
    void addCompliment();
    void editCompliment();
    void removeCompliments();
    void importCompliments();
    void exportCompliments();
    void restoreBundled();
    // After a change: read back, select `number`, tell the program. A fault is said.
    void changed(const OwnResult &result, int number);
    void sayFault(const QString &message);
    void updateButtons();
    void updateCount();
    QList<int> selectedNumbers() const;
    void selectNumber(int number);

    OwnCompliments &m_own;
    std::unique_ptr<ComplimentFileChooser> m_defaultFiles;
    ComplimentFileChooser *m_files;
    ComplimentListModel *m_model;
    ComplimentFilter *m_filter;
    bool m_readable = false;
    QString m_readFault;

    QLineEdit *m_find;
    QTreeView *m_list;
    QLabel *m_count;
    QPushButton *m_add;
    QPushButton *m_edit;
    QPushButton *m_remove;
    QPushButton *m_import;
    QPushButton *m_export;
    QPushButton *m_restore;
};

} // namespace kudora
