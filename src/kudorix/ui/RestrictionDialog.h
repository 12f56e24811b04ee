// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Gender.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QRadioButton;

namespace kudora {

// "Kudora Settings": restricts compliments to a man, a woman or either, and to one type.
// A gender click takes effect at once; the type is recorded only by "&Ok".
class RestrictionDialog : public QDialog {
    Q_OBJECT
public:
    // `types`: the restriction choices, "No Restriction" first
    // (ComplimentDatabase::RestrictionChoices).
    RestrictionDialog(const QStringList &types, QWidget *parent = nullptr);

    // The drop-down's text: the type the picker restricts to.
    QString typeText() const;
    // Shows `text` when it is one of the listed types; otherwise the text stays as it is.
    void setTypeText(const QString &text);
    // Selects the option for "M", "F" or "B"; anything else changes nothing.
    void selectGender(std::optional<Gender> gender);
    Gender selectedGender() const;

signals:
    void genderClicked(kudora::Gender gender);
    void typeConfirmed(const QString &text);
    // Closed with its close box: the owner discards it.
    void discarded();

public slots:
    // Escape does what the close box does.
    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QRadioButton *m_male;
    QRadioButton *m_female;
    QRadioButton *m_both;
    QComboBox *m_types;
};

} // namespace kudora
