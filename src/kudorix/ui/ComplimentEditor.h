// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/OwnCompliments.h"

#include <QDialog>
#include <functional>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kudora {

// "Add Compliment" and "Edit Compliment": the text, for whom, and its types ticked from the
// type list. "&Ok" stores it through `store`; what cannot be stored is said, and the dialog
// stays open with everything the user typed.
class ComplimentEditor : public QDialog {
    Q_OBJECT
public:
    using Store = std::function<OwnResult(const OwnCompliment &, OwnCompliments::Duplicates)>;

    // `start`: the compliment to edit, or one with number 0 to add.
    ComplimentEditor(const QVector<OwnType> &types, const OwnCompliment &start, Store store,
                     QWidget *parent = nullptr);

    // The compliment as the controls now hold it.
    OwnCompliment compliment() const;

public slots:
    void accept() override;

private:
    OwnCompliment m_start;
    Store m_store;
    QPlainTextEdit *m_text;
    QRadioButton *m_man;
    QRadioButton *m_woman;
    QRadioButton *m_anyone;
    QListWidget *m_types;
    QPushButton *m_ok;
};

} // namespace kudora
