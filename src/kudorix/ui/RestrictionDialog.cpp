// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/RestrictionDialog.h"

#include "compliments/DatabaseSchema.h"
#include "widgets/ComboValueDescription.h"
#include "widgets/GenderButtons.h"
#include "widgets/RadioGroupFocus.h"
#include "widgets/TwipsGeometry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kudora {

RestrictionDialog::RestrictionDialog(const QStringList &types, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Kudora Settings"));
    setObjectName(QStringLiteral("frmSettings"));
    // Modal to the main window alone: it takes no input while the dialog is open, but the
    // notification icon, a window of its own, still hears its clicks and can bring the dialog
    // back into view.
    setWindowModality(Qt::WindowModal);
    const double tpp = ScreenTwipsPerPixel(this);
    UseFormFont(this);
    setFixedSize(TwipsRect(0, 0, 3510, 2100, tpp).size());

    auto *frame = new QGroupBox(tr("Compliment a"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setToolTip(tr("Restrict your compliment to a male, female, or either"));
    frame->setGeometry(TwipsRect(240, 240, 3015, 615, tpp));
    const QString optionTip = tr("Pick a compliment for a male, female, or either");
    auto option = [&](const char *name, const QString &text, double left, double width) {
        auto *button = new QRadioButton(text, frame);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(optionTip);
        // The caption row sits above the frame's contents; keep the designed left and size.
        button->setGeometry(TwipsRectFitting(button, left, 240, width, 255, tpp));
        return button;
    };
    m_male = option("optMale", tr("Male"), 240, 735);
    m_female = option("optFemale", tr("Female"), 1080, 855);
    m_both = option("optBoth", tr("Either"), 2160, 735);
    m_both->setChecked(true);
    connect(m_male, &QRadioButton::clicked, this, [this] { emit genderClicked(Gender::Male); });
    connect(m_female, &QRadioButton::clicked, this, [this] { emit genderClicked(Gender::Female); });
    connect(m_both, &QRadioButton::clicked, this, [this] { emit genderClicked(Gender::Either); });
    RadioGroupFocus::Install(this);

    auto *label = new QLabel(tr("Restrict to:"), this);
    label->setObjectName(QStringLiteral("TypeLabel"));
    QRect labelRect = TwipsRectFitting(label, 480, 1080, 975, 255, tpp);
    const int comboLeft = TwipsRect(1320, 0, 0, 0, tpp).x();
    // The design lets the label's box run under the list; its caption must not.
    labelRect.setWidth(qMin(labelRect.width(), label->sizeHint().width()));
    if (labelRect.right() >= comboLeft - 2)
        labelRect.moveRight(comboLeft - 4);
    label->setGeometry(labelRect);

    m_types = new QComboBox(this);
    m_types->setObjectName(QStringLiteral("DBCombo1"));
    m_types->setToolTip(tr("Restrict your compliment to certain conditions"));
    m_types->setGeometry(TwipsRect(1320, 1080, 1695, 315, tpp));
    m_types->addItems(types);
    m_types->setCurrentText(QString::fromLatin1(schema::kNoRestriction));
    label->setBuddy(m_types);
    DescribeByCurrentValue(m_types);

    auto *ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setGeometry(TwipsRect(1200, 1560, 1215, 375, tpp));
    connect(ok, &QPushButton::clicked, this, [this] {
        emit typeConfirmed(typeText());
        hide();
    });
}

QString RestrictionDialog::typeText() const {
    return m_types->currentText();
}

void RestrictionDialog::setTypeText(const QString &text) {
    const int index = m_types->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_types->setCurrentIndex(index);
}

void RestrictionDialog::selectGender(std::optional<Gender> gender) {
    GenderButtons(m_male, m_female, m_both).Select(gender);
}

Gender RestrictionDialog::selectedGender() const {
    return GenderButtons(m_male, m_female, m_both).gender();
}

void RestrictionDialog::closeEvent(QCloseEvent *event) {
    // The close box throws the dialog away; the next use builds it afresh.
    event->accept();
    emit discarded();
}

} // namespace kudora
