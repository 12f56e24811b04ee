// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/MyComplimentsDialog.h"

#include "kudorix/logic/ComplimentFilter.h"
#include "kudorix/logic/ComplimentListModel.h"
#include "kudorix/logic/ComplimentTransfer.h"
#include "kudorix/logic/ForWhom.h"
#include "kudorix/ui/ComplimentEditor.h"
#include "kudorix/ui/ComplimentFileChooser.h"
#include "kudorix/ui/YesNoQuestion.h"
#include "widgets/TwipsGeometry.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace kudora {

// Shows the compliments in a filtered list and carries out the commands that add, edit, remove,
// import, export or restore them. Rows travel from m_own through m_model and m_filter to the view,
// so a view index has to be mapped back before it means a row of the model. Commands that alter
// compliments write to m_own and then go through changed(), which reads everything back and
// reports or selects. Compliments are addressed by number, not by row, and a removal shifts the
// numbers, so the list is also read again whenever the window becomes active.
MyComplimentsDialog::MyComplimentsDialog(OwnCompliments &own, ComplimentFileChooser *files,
                                         QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_own(own), m_model(new ComplimentListModel(this)), m_filter(new ComplimentFilter(this)) {
    // The fallback chooser belongs to m_defaultFiles and lives as long as the dialog; one passed
    // in is only borrowed. m_files points at whichever is in use.
    if (!files) {
        m_defaultFiles = std::make_unique<DialogComplimentFileChooser>();
        files = m_defaultFiles.get();
    }
    m_files = files;
    setObjectName(QStringLiteral("frmMyCompliments"));
    setWindowTitle(tr("My Compliments"));
    UseFormFont(this);
    const double tpp = ScreenTwipsPerPixel(this);
    auto at = [&](double l, double t, double w, double h) {
        return TwipsRect(l, t, w, h, tpp);
    };
    // Places are given in twips and turned into pixels by at(). At 15 twips to the pixel, 9720 by
    // 6120 comes to 648 by 408 pixels.
    setFixedSize(at(0, 0, 9720, 6120).size());

    auto *findLabel = new QLabel(tr("&Find:"), this);
    findLabel->setObjectName(QStringLiteral("lblFind"));
    const QRect findPlace = at(1080, 240, 6660, 315);
    QRect labelPlace = TwipsRectFitting(findLabel, 240, 270, 735, 255, tpp);
    findLabel->setGeometry(labelPlace);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtFind"));
    m_find->setToolTip(tr("Show only the compliments with these words in their text or types"));
    m_find->setClearButtonEnabled(true);
    // A caption longer than designed pushes the box right, its right edge kept.
    QRect findRect = findPlace;
    // At 15 twips to the pixel the gap is 7 pixels and the designed left edge 72: a caption whose
    // right edge is at 90 moves the box to 97, while one ending at 64 gives 71 and leaves it at
    // 72.
    findRect.setLeft(qMax(findPlace.left(), labelPlace.right() + at(0, 0, 105, 0).width()));
    m_find->setGeometry(findRect);
    findLabel->setBuddy(m_find);

    m_filter->setSourceModel(m_model);
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("lstCompliments"));
    m_list->setAccessibleName(tr("Compliments"));
    // setModel() gives the view a new selection model, so it has to come before the connection to
    // selectionChanged below; setting another model later would lose that connection.
    m_list->setModel(m_filter);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setGeometry(at(240, 660, 7500, 4380));
    QHeaderView *header = m_list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(ComplimentListModel::TextColumn, QHeaderView::Stretch);
    header->resizeSection(ComplimentListModel::ForWhomColumn, at(0, 0, 1200, 0).width());
    header->resizeSection(ComplimentListModel::TypesColumn, at(0, 0, 1800, 0).width());

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblCount"));
    m_count->setGeometry(at(240, 5100, 7500, 255));

    auto button = [&](const char *name, const QString &text, QRect place) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the find
        // box would then press one of them.
        b->setAutoDefault(false);
        FitCaption(b, place);
        return b;
    };
    m_add = button("cmdAdd", tr("&Add..."), at(7980, 660, 1500, 375));
    m_edit = button("cmdEdit", tr("&Edit..."), at(7980, 1140, 1500, 375));
    m_remove = button("cmdRemove", tr("&Remove"), at(7980, 1620, 1500, 375));
    m_import = button("cmdImport", tr("&Import..."), at(7980, 2340, 1500, 375));
    m_export = button("cmdExport", tr("E&xport..."), at(7980, 2820, 1500, 375));
    m_restore =
        button("cmdRestore", tr("Restore the &Bundled Compliments..."), at(240, 5520, 3495, 375));
    auto *close = button("cmdClose", tr("&Close"), at(7980, 5520, 1500, 375));
    m_add->setToolTip(tr("Add a compliment of your own"));
    m_import->setToolTip(tr("Add the compliments of a text file, as kudora-db writes it"));
    m_export->setToolTip(tr("Write all these compliments to a text file"));
    m_restore->setToolTip(tr("Give up your own compliments for those that came with Kudora"));

    connect(m_find, &QLineEdit::textChanged, this, [this](const QString &typed) {
        // The filter goes first, since the selection test and the count both read its result.
        // Number 0 belongs to no compliment, so selectNumber() falls back to the first row shown.
        m_filter->setWords(typed);
        // The one selected may be filtered out: the first shown is then the one to act on.
        if (m_list->selectionModel()->selectedRows().isEmpty())
            selectNumber(0);
        updateCount();
        updateButtons();
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MyComplimentsDialog::updateButtons);
    // A double click or Enter edits; not Qt's "activated", which a desktop set to open on one
    // click sends for every click.
    connect(m_list, &QTreeView::doubleClicked, this, &MyComplimentsDialog::editCompliment);
    auto *editKey = new QAction(m_list);
    editKey->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The shortcut works only while the list itself has the focus, so Enter and, below, Delete
    // keep their usual meaning in the find box.
    editKey->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(editKey);
    connect(editKey, &QAction::triggered, this, &MyComplimentsDialog::editCompliment);
    auto *removeKey = new QAction(m_list);
    removeKey->setShortcut(QKeySequence::Delete);
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(removeKey);
    connect(removeKey, &QAction::triggered, this, &MyComplimentsDialog::removeCompliments);
    connect(m_add, &QPushButton::clicked, this, &MyComplimentsDialog::addCompliment);
    connect(m_edit, &QPushButton::clicked, this, &MyComplimentsDialog::editCompliment);
    connect(m_remove, &QPushButton::clicked, this, &MyComplimentsDialog::removeCompliments);
    connect(m_import, &QPushButton::clicked, this, &MyComplimentsDialog::importCompliments);
    connect(m_export, &QPushButton::clicked, this, &MyComplimentsDialog::exportCompliments);
    connect(m_restore, &QPushButton::clicked, this, &MyComplimentsDialog::restoreBundled);
    connect(close, &QPushButton::clicked, this, &MyComplimentsDialog::reject);

    setTabOrder(m_find, m_list);
    // Last, because it fills the list and sets the count label and the buttons made above.
    reload();
}

MyComplimentsDialog::~MyComplimentsDialog() = default;

// The selected number is taken before setContent() replaces the rows and looked up again
// afterwards. With none or several selected that number is 0, and compliment 1 is asked for
// instead. After a failed read the model gets a default-made content, so no outdated rows stay on
// view, and the fault stands where the count would be.
void MyComplimentsDialog::reload() {
    const OwnCompliment before = selected();
    OwnContent content;
    const OwnResult read = m_own.Read(content);
    m_readable = read.ok();
    m_readFault = read.message;
    m_model->setContent(m_readable ? std::move(content) : OwnContent{});
    if (!m_readable)
        m_count->setText(read.message);
    else
        updateCount();
    selectNumber(before.number > 0 ? before.number : 1);
    updateButtons();
}

void MyComplimentsDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Said once the dialog is there to be read over, not before it appears.
    if (!m_readable)
        QTimer::singleShot(0, this, [this] {
            // Tested again when the timer fires: a reload in between, such as the one on
            // activation, may have succeeded, or the dialog may be hidden already.
            if (!m_readable && isVisible())
                sayFault(m_readFault);
        });
}

void MyComplimentsDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    // ActivationChange comes on losing the active state as well as on gaining it, and only gaining
    // it calls for a new read. Closing an editor or message box opened from here can bring it too.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        reload();
}

// A selection of several rows gives the empty compliment as well, so a caller that acts on one
// compliment need only test its number.
OwnCompliment MyComplimentsDialog::selected() const {
    const QList<int> numbers = selectedNumbers();
    if (numbers.size() != 1)
        return {};
    const int row = m_model->rowOfNumber(numbers.first());
    return row >= 0 ? m_model->compliment(row) : OwnCompliment{};
}

// Maps each selected row from the filter to the model to get its number. The ascending order is
// relied on by removeCompliments(), which walks the list from its end and takes the first entry as
// the lowest number.
QList<int> MyComplimentsDialog::selectedNumbers() const {
    QList<int> numbers;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        numbers << m_model->compliment(m_filter->mapToSource(index).row()).number;
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The number may be gone from the model, or its row held back by the filter; either way the index
// is invalid and the first row shown is taken. With no row shown, the selection is left alone.
void MyComplimentsDialog::selectNumber(int number) {
    const int row = m_model->rowOfNumber(number);
    QModelIndex index;
    if (row >= 0)
        index = m_filter->mapFromSource(m_model->index(row, 0));
    if (!index.isValid())
        index = m_filter->index(0, 0);
    if (!index.isValid())
        return;
    // Rows selects the full width of the row. This matters because selectedRows(), on which the
    // buttons and commands depend, reports only rows selected in all their columns.
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    m_list->scrollTo(index);
}

// With three rows chosen, Remove is on and Edit off. Restore does not look at m_readable, so a
// copy of one's own that cannot be read can still be given up.
void MyComplimentsDialog::updateButtons() {
    const qsizetype chosen = m_list->selectionModel()->selectedRows().size();
    m_add->setEnabled(m_readable);
    m_edit->setEnabled(m_readable && chosen == 1);
    m_remove->setEnabled(m_readable && chosen > 0);
    m_import->setEnabled(m_readable);
    m_export->setEnabled(m_readable);
    // Only a copy of one's own can be given up.
    m_restore->setEnabled(m_own.exists());
}

// With 120 compliments of which the filter passes 7, the label reads "Shown: 7 of 120"; when it
// passes all of them, "Compliments: 120".
void MyComplimentsDialog::updateCount() {
    const int all = m_model->rowCount();
    const int shown = m_filter->rowCount();
    // Counts after a colon read right in every language, one included.
    m_count->setText(shown == all ? tr("Compliments: %1").arg(all)
                                  //: %1 how many the filter lets through, %2 all of them.
                                  : tr("Shown: %1 of %2").arg(shown).arg(all));
}

void MyComplimentsDialog::sayFault(const QString &message) {
    QMessageBox::warning(this, QStringLiteral("Kudora"), message);
}

// The reload comes first so that `number` is looked up in the new content, and the signal goes out
// before a message box can hold things up. A fault of the command itself is said in preference to
// one of reading back. A number of 0 leaves the selection that reload() made.
void MyComplimentsDialog::changed(const OwnResult &result, int number) {
    reload();
    // Also after a fault: a removal of several may have made some of them before it.
    emit complimentsChanged();
    if (!result.ok())
        sayFault(result.message);
    else if (!m_readable)
        sayFault(m_readFault);
    else if (number > 0)
        selectNumber(number);
}

// The editor gets a callback for storing, and `stored` keeps its latest result so that the new
// number is at hand once exec() returns. Capturing by reference works because exec() does not
// return before the editor is done.
void MyComplimentsDialog::addCompliment() {
    OwnResult stored;
    ComplimentEditor editor(
        m_model->content().types, OwnCompliment{0, {}, ForWhom::Codes(Gender::Either), {}},
        [&](const OwnCompliment &compliment, OwnCompliments::Duplicates duplicates) {
            return stored = m_own.Add(compliment, duplicates);
        },
        this);
    if (editor.exec() != QDialog::Accepted)
        return;
    // A filter that would hide the new compliment goes: the user wants to see it.
    m_find->clear();
    changed(stored, stored.number);
}

void MyComplimentsDialog::editCompliment() {
    const OwnCompliment start = selected();
    // A double click or the Enter key gets here whatever the state of the Edit button, so its
    // conditions are tested again.
    if (start.number <= 0 || !m_readable)
        return;
    OwnResult stored;
    ComplimentEditor editor(
        m_model->content().types, start,
        [&](const OwnCompliment &compliment, OwnCompliments::Duplicates duplicates) {
            return stored = m_own.Edit(compliment, duplicates);
        },
        this);
    if (editor.exec() == QDialog::Accepted)
        changed(stored, start.number);
}

void MyComplimentsDialog::removeCompliments() {
    const QList<int> numbers = selectedNumbers();
    if (numbers.isEmpty() || !m_readable)
        return;
    const QString question = numbers.size() == 1
                                 ? tr("Remove this compliment?\n\n%1").arg(selected().text)
                                 : tr("Remove these %n compliments?", nullptr, int(numbers.size()));
    if (!AskYesNo(this, question))
        return;
    // From the last: a removal moves the numbers after it down.
    OwnResult result;
    // With 3, 5 and 8 chosen, 8 goes first, then 5, then 3. Starting at 3 would turn the old 5
    // into 4, and removing 5 would then take the old 6. The first fault ends the loop and leaves
    // the lower numbers in place.
    for (auto it = numbers.crbegin(); it != numbers.crend() && result.ok(); ++it)
        result = m_own.Remove(*it);
    // The lowest number removed now belongs to the compliment that followed, so the selection
    // stays near its place. If none followed, the number is not found and the first row shown is
    // selected.
    changed(result, numbers.first());
}

void MyComplimentsDialog::importCompliments() {
    const QString path = m_files->FileToImport(this);
    if (path.isEmpty())
        return;
    const ComplimentTransfer::Imported imported = ComplimentTransfer::ImportFile(m_own, path);
    // The model still holds the content from before the import, so this must be worked out before
    // changed() reloads it: 120 compliments numbered from 1 make 121 the first new one.
    const int firstNew = m_model->rowCount() + 1;
    if (imported.result.ok())
        m_find->clear();
    // When nothing was added, 0 keeps the selection as it is. A fault has already been said when
    // this returns, so the totals below are for success only.
    changed(imported.result, imported.added > 0 ? firstNew : 0);
    if (!imported.result.ok())
        return;
    QString said = tr("Compliments added: %1.").arg(imported.added);
    if (imported.alreadyThere > 0)
        said += u'\n' + tr("Left out, as they were there already: %1.").arg(imported.alreadyThere);
    QMessageBox::information(this, QStringLiteral("Kudora"), said);
}

void MyComplimentsDialog::exportCompliments() {
    const QString path = m_files->FileToExport(this);
    if (path.isEmpty())
        return;
    // Takes the content of the model, not of the filter, so compliments hidden by the find box are
    // written too. Nothing in the database changes, so changed() is not needed.
    if (const OwnResult written = ComplimentTransfer::Export(m_model->content(), path);
        !written.ok())
        sayFault(written.message);
}

void MyComplimentsDialog::restoreBundled() {
    const QString question =
        //: %1 is the path of the user's own compliment database.
        tr("Restore the compliments that came with Kudora?\n\nYour own compliments in \"%1\" "
           "are removed; export them first to keep a copy.")
            .arg(m_own.path());
    if (!AskYesNo(this, question))
        return;
    // The old numbers mean nothing in the restored compliments, so the selection starts over at 1,
    // or at the first row shown if the find box hides that one.
    changed(m_own.RestoreBundled(), 1);
}

} // namespace kudora
