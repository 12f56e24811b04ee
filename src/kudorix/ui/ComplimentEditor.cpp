// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/ComplimentEditor.h"

#include "kudorix/logic/ForWhom.h"
#include "kudorix/ui/YesNoQuestion.h"
#include "widgets/GenderButtons.h"
#include "widgets/RadioGroupFocus.h"
#include "widgets/TwipsGeometry.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kudora {

namespace {
// Lets the user write or change one compliment and hands it to the store function the caller gave.
// The constructor fills the controls from the start compliment, and compliment() reads them back
// onto a copy of it, so a field without a control comes through unchanged. accept() passes that
// result to the store, asking first to be warned of duplicates, and closes the dialog only when
// the store reports success; cancelling does not call the store. Each row of the type list carries
// its designator under this role, which ties a ticked row to the number kept in the compliment.
constexpr int kDesignatorRole = Qt::UserRole;
}

ComplimentEditor::ComplimentEditor(const QVector<OwnType> &types, const OwnCompliment &start,
                                   Store store, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_start(start), m_store(std::move(store)) {
    setObjectName(QStringLiteral("frmCompliment"));
    setWindowTitle(start.number > 0 ? tr("Edit Compliment") : tr("Add Compliment"));
    UseFormFont(this);
    const double tpp = ScreenTwipsPerPixel(this);
    auto at = [&](double l, double t, double w, double h) {
        return TwipsRect(l, t, w, h, tpp);
    };
    setFixedSize(at(0, 0, 6000, 4560).size());

    auto *textLabel = new QLabel(tr("Compliment &text:"), this);
    textLabel->setObjectName(QStringLiteral("lblText"));
    FitCaption(textLabel, at(240, 240, 5520, 255));
    m_text = new QPlainTextEdit(start.text, this);
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setGeometry(at(240, 540, 5520, 1035));
    // Tab goes on to the next control, as in every other box of the program.
    m_text->setTabChangesFocus(true);
    textLabel->setBuddy(m_text);

    auto *frame = new QGroupBox(tr("For whom"), this);
    frame->setObjectName(QStringLiteral("fraForWhom"));
    frame->setGeometry(at(240, 1755, 5520, 615));
    // The buttons are children of the frame, so their places count from its corner and not the
    // dialog's. Sharing that parent also makes them exclude one another.
    auto option = [&](const char *name, const QString &text, double left) {
        auto *button = new QRadioButton(text, frame);
        button->setObjectName(QString::fromLatin1(name));
        FitCaption(button, at(left, 255, 1575, 255));
        return button;
    };
    m_man = option("optMan", tr("A &man"), 240);
    m_woman = option("optWoman", tr("A &woman"), 1980);
    m_anyone = option("optAnyone", tr("&Anyone"), 3720);
    // Codes that are none of the three stay as stored until the user chooses.
    GenderButtons(m_man, m_woman, m_anyone)
        .Select(start.number > 0 ? ForWhom::Of(start.genders) : Gender::Either);
    RadioGroupFocus::Install(this);

    auto *typesLabel = new QLabel(tr("Ty&pes:"), this);
    typesLabel->setObjectName(QStringLiteral("lblTypes"));
    FitCaption(typesLabel, at(240, 2550, 5520, 255));
    m_types = new QListWidget(this);
    m_types->setObjectName(QStringLiteral("lstTypes"));
    m_types->setGeometry(at(240, 2850, 5520, 1035));
    typesLabel->setBuddy(m_types);
    // A list, unlike a text box, is not named by its label for a screen reader.
    m_types->setAccessibleName(QString(typesLabel->text()).remove(u'&'));
    for (const OwnType &type : types) {
        // Designator 0 is "no restriction", no type a compliment can belong to.
        if (type.designator == 0)
            continue;
        auto *item = new QListWidgetItem(type.name, m_types);
        item->setData(kDesignatorRole, type.designator);
        // The row can be ticked but its name cannot be edited, since the flags leave out
        // Qt::ItemIsEditable.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(start.types.contains(type.designator) ? Qt::Checked : Qt::Unchecked);
    }
    // With a current row, the space bar can tick a type as soon as the list gets the focus.
    if (m_types->count() > 0)
        m_types->setCurrentRow(0);

    m_ok = new QPushButton(tr("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    FitCaption(m_ok, at(3060, 4020, 1215, 375));
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    FitCaption(cancel, at(4545, 4020, 1215, 375));
    connect(m_ok, &QPushButton::clicked, this, &ComplimentEditor::accept);
    connect(cancel, &QPushButton::clicked, this, &ComplimentEditor::reject);
    auto okWhenText = [this] {
        // Text of nothing but blanks counts as empty here, though compliment() returns the text
        // untrimmed.
        m_ok->setEnabled(!m_text->toPlainText().trimmed().isEmpty());
    };
    connect(m_text, &QPlainTextEdit::textChanged, this, okWhenText);
    // The start text went in before the signal was connected, so the button's first state has to
    // be set by hand.
    okWhenText();
    m_text->setFocus();
}

OwnCompliment ComplimentEditor::compliment() const {
    OwnCompliment compliment = m_start;
    compliment.text = m_text->toPlainText();
    // With no button chosen, the stored gender codes stay as they were in m_start.
    if (m_man->isChecked() || m_woman->isChecked() || m_anyone->isChecked())
        compliment.genders = ForWhom::Codes(GenderButtons(m_man, m_woman, m_anyone).gender());
    // Ticked in the list's order; designators the list does not show are kept.
    QList<int> shown;
    QList<int> ticked;
    for (int row = 0; row < m_types->count(); ++row) {
        const QListWidgetItem *item = m_types->item(row);
        // Unticked rows are noted too: that is how a type the user unticked is told from one the
        // list never offered.
        shown << item->data(kDesignatorRole).toInt();
        if (item->checkState() == Qt::Checked)
            ticked << shown.last();
    }
    QList<int> types;
    for (const int designator : m_start.types) {
        if (!shown.contains(designator))
            types << designator;
    }
    // If the compliment had types 5, 9, 2 and the list shows 2, 5, 7 with 5 and 7 ticked, then 9
    // is kept because it is not shown, 2 is dropped because it is shown unticked, and the result
    // is 9, 5, 7.
    compliment.types = types + ticked;
    return compliment;
}

// Replaces the plain closing of QDialog: each way out except success returns early and leaves the
// dialog open.
void ComplimentEditor::accept() {
    // Read once, so that a second attempt after the question stores the very compliment the user
    // was asked about.
    const OwnCompliment wanted = compliment();
    OwnResult stored = m_store(wanted, OwnCompliments::Duplicates::Warn);
    if (stored.status == OwnResult::Status::Duplicate) {
        const QString question =
            stored.message + QStringLiteral("\n\n") +
            (m_start.number > 0 ? tr("Keep the change all the same?") : tr("Add it all the same?"));
        if (!AskYesNo(this, question))
            return;
        // The user has agreed, so the same compliment goes again with duplicates allowed. The
        // result replaces the first one, and a failure of this second attempt is reported below
        // like any other.
        stored = m_store(wanted, OwnCompliments::Duplicates::Allow);
    }
    if (!stored.ok()) {
        // What the user typed stays, to be stored once the fault is put right.
        QMessageBox::warning(this, QStringLiteral("Kudora"), stored.message);
        return;
    }
    QDialog::accept();
}

} // namespace kudora
