// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "My Compliments" and its editor: each change on the user's own copy, the bundled file never
// written, the filter, import and export in the text form, what a fault says and keeps, and a
// screen reader's and a keyboard's way through both dialogs.
#include "compliments/ComplimentText.h"
#include "compliments/OwnCompliments.h"
#include "kudorix/logic/ForWhom.h"
#include "kudorix/ui/ComplimentEditor.h"
#include "kudorix/ui/ComplimentFileChooser.h"
#include "kudorix/ui/MyComplimentsDialog.h"
#include "kudorix/ui/RestrictionDialog.h"
#include "platform/TrayHost.h"
#include "support/ComplimentTexts.h"
#include "support/FixtureDatabase.h"
#include "support/MessageBoxAnswer.h"
#include "support/ProgramUnderTest.h"
#include "support/TabWalk.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <unistd.h>

using namespace kudora;

namespace {

// Drives both dialogs as a user would, finding their widgets by object name, against a fixture
// database of four compliments. init() rebuilds that database before each test and deletes the
// user's copy, so no test depends on what another left behind. The editor and the message boxes
// hold up the click that opens them, so a test queues its answer with onNextEditor() or
// AnswerNextBox() first, then clicks, then checks. The checks look at the rows shown, the change
// signal, whether the own copy exists, and a digest of the bundled file.
enum class Change { Add, Edit, Remove, Import };

// Each row as "text | for whom | types", as the list shows it.
QStringList rows(const QTreeView *list) {
    // Reads the view's own model, so with a filter typed only the rows that pass it are returned,
    // in the order shown. A compliment without types has an empty last cell, which leaves a
    // trailing separator, as in "What a lovely smile. | A woman | ".
    QStringList shown;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        shown << cells.join(QStringLiteral(" | "));
    }
    return shown;
}

// Runs `drive` on the next editor once it is open; the editor must then be closed by it.
void onNextEditor(std::function<void(ComplimentEditor *)> drive) {
    // Queued before the click that opens the editor: that click does not return while the editor
    // is open, so the timer has to fire inside the editor's own event loop. If no editor is the
    // active modal widget yet, it queues itself again and looks 20 ms later. `drive` is captured
    // by value because the caller's copy is gone by the time the timer fires.
    QTimer::singleShot(20, [drive] {
        auto *editor = qobject_cast<ComplimentEditor *>(QApplication::activeModalWidget());
        if (!editor)
            return onNextEditor(drive);
        // Until the editor closes, the click that opened it does not return, so each `drive` has
        // to end in an OK that is accepted or in Cancel.
        drive(editor);
    });
}

// Replaces the whole text in one step, so an edit need not clear the stored text first.
void typeInEditor(ComplimentEditor *editor, const QString &text) {
    editor->findChild<QPlainTextEdit *>("txtText")->setPlainText(text);
}

// Only adds a tick, so types the compliment already has stay ticked. The name has to match in
// full. A failed QVERIFY here leaves this helper only, and the caller runs on.
void tick(ComplimentEditor *editor, const QString &type) {
    const auto items =
        editor->findChild<QListWidget *>("lstTypes")->findItems(type, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    items.first()->setCheckState(Qt::Checked);
}

// The click runs to its end before this returns, including a message box it brings up, so the
// answer to that box has to be queued beforehand.
void ok(QWidget *dialog) {
    dialog->findChild<QPushButton *>("cmdOK")->click();
}

// Stands in for the file dialogs, which would wait for a user: the dialog under test gets
// whichever path the test has set, so the path must be set before Import or Export is clicked.
class FixedFiles : public ComplimentFileChooser {
public:
    QString toImport, toExport;
    QString FileToImport(QWidget *) override { return toImport; }
    QString FileToExport(QWidget *) override { return toExport; }
};

// The letter after '&' of every caption in the window, lower case.
QStringList accelerators(QWidget *window) {
    // Repeats are kept on purpose: the caller finds a clash by comparing the size of this list
    // with that of a set made from it. For "&My Compliments..." the letter taken is "m". A caption
    // without '&', or with it as the last character, adds nothing.
    QStringList letters;
    auto take = [&](const QString &caption) {
        const qsizetype at = caption.indexOf(u'&');
        if (at >= 0 && at + 1 < caption.size())
            letters << caption.mid(at + 1, 1).toLower();
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // isVisibleTo() asks whether the widget would show along with the window, so controls
        // hidden on purpose do not count as a clash.
        if (!w->isVisibleTo(window))
            continue;
        // Push buttons, radio buttons and check boxes all derive from QAbstractButton, so this one
        // branch covers them. Labels and group boxes keep their caption elsewhere and need
        // branches of their own.
        if (const auto *button = qobject_cast<QAbstractButton *>(w))
            take(button->text());
        else if (const auto *label = qobject_cast<QLabel *>(w))
            take(label->text());
        else if (const auto *box = qobject_cast<QGroupBox *>(w))
            take(box->title());
    }
    return letters;
}

QString accessibleName(QWidget *widget) {
    // The interface is null for a widget that has none. The empty name returned then fails the
    // caller's check just as a missing name does.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

// Lets a Change travel through addColumn() and QFETCH. The macro has to stand outside any
// namespace, hence its place after the unnamed one has closed.
Q_DECLARE_METATYPE(Change)

class TestMyCompliments : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // The database init() builds anew for each test, which the dialogs may read but must leave as
    // it is.
    QString m_bundled;
    // The path the program itself uses for the user's own copy;
    // theProgramOpensItAndPicksFromTheChange() checks it against OwnCompliments::DefaultPath().
    QString m_own;
    // Despite the name this holds the digest of the bundled file, not its contents. It is taken in
    // init() once the file is complete, and the tests compare a fresh digest with it.
    QByteArray m_bundledBytes;
    // A member, so that it outlives the dialogs that are given a pointer to it.
    FixedFiles m_files;

    // A new object on the same two paths at each call. Tests create it before the dialog, which
    // takes it by reference, so that it is destroyed after the dialog.
    std::unique_ptr<OwnCompliments> owner() {
        return std::make_unique<OwnCompliments>(m_own, m_bundled);
    }
    static QTreeView *list(QWidget *dialog) {
        return dialog->findChild<QTreeView *>("lstCompliments");
    }
    static QPushButton *button(QWidget *dialog, const char *name) {
        return dialog->findChild<QPushButton *>(name);
    }
    // Selects the row showing `text`, the filter as it is.
    static void select(QWidget *dialog, const QString &text) {
        // The search covers the first column and stops at one hit, so of two compliments with the
        // same text the first is selected. An empty list gives no hit and fails the check below.
        QTreeView *view = list(dialog);
        const QModelIndexList found = view->model()->match(
            view->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        // Sets the current row as well as the selection and drops any earlier selection, so that
        // the button clicked next acts on this compliment alone.
        view->selectionModel()->setCurrentIndex(found.first(), QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
    }
    // Overwrites a file of the same name and returns its full path, or an empty string if it
    // cannot be opened. The QFile closes as the function returns, so the content is on disk before
    // the dialog reads it.
    QString writeFile(const QString &name, const QString &text) {
        const QString path = m_env.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(text.toUtf8());
        return path;
    }

private slots:
    // Qt Test calls this before each test function and each data row. Removing the share folder
    // takes the own copy with it, which is what gives the later checks that no such file exists
    // their meaning.
    void init() {
        m_env.clearSettings();
        QDir(m_env.filePath("bundled")).removeRecursively();
        QDir(m_env.filePath("share")).removeRecursively();
        QDir().mkpath(m_env.filePath("bundled"));
        m_bundled = m_env.filePath("bundled/comps.va");
        // Where the program keeps the user's own: the test environment's data folder.
        m_own = m_env.filePath("share/kudora/comps.va");
        // Numbers follow the order of the add() calls, starting at 1, so "Good work today." is
        // number 2. The four rows cover the three choices of the editor, a stored "B" that is none
        // of them, and a compliment with no type at all.
        test::FixtureDatabase(m_bundled)
            .createSchema()
            .addType("No Restriction", 0)
            .addType("Kindness", 1)
            .addType("Work", 2)
            .add("You are kind to everyone.", "M,F,B", "1")
            .add("Good work today.", "M", "2")
            .add("What a lovely smile.", "F")
            .add("Either way, well done.", "B", "2");
        // Taken in a statement of its own, after the temporary builder above has been destroyed,
        // so that the digest is that of the finished file.
        m_bundledBytes = test::FileDigest(m_bundled);
        QVERIFY(!m_bundledBytes.isEmpty());
        // Clears the paths, so that a test cannot import from or export to a file chosen by the
        // one before it.
        m_files = FixedFiles();
    }

    // `choice` says whether the stored codes equal one of the editor's three options. M, F and B
    // together are "Anyone" in whatever order, while B alone, or M with B, is no option and is
    // shown as the bare codes.
    void forWhomAsStored_data() {
        QTest::addColumn<QStringList>("genders");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("choice");
        QTest::newRow("a man") << QStringList{"M"} << "A man" << true;
        QTest::newRow("a woman") << QStringList{"F"} << "A woman" << true;
        QTest::newRow("anyone") << QStringList{"M", "F", "B"} << "Anyone" << true;
        QTest::newRow("anyone, in another order") << QStringList{"B", "M", "F"} << "Anyone" << true;
        QTest::newRow("either alone") << QStringList{"B"} << "B" << false;
        QTest::newRow("a man or either") << QStringList{"M", "B"} << "M, B" << false;
        QTest::newRow("none") << QStringList{} << "" << false;
    }
    void forWhomAsStored() {
        QFETCH(QStringList, genders);
        QFETCH(QString, shown);
        QFETCH(bool, choice);
        QCOMPARE(ForWhom::Text(genders), shown);
        QCOMPARE(ForWhom::Of(genders).has_value(), choice);
        // Of() holds no value for the other rows, so it may be dereferenced only here. The codes
        // are compared as sets because their order carries no meaning: B, M, F as stored may come
        // back as M, F, B.
        if (choice) {
            const QStringList codes = ForWhom::Codes(*ForWhom::Of(genders));
            QCOMPARE(QSet<QString>(codes.begin(), codes.end()),
                     QSet<QString>(genders.begin(), genders.end()));
        }
    }

    void listsTheComplimentsInForce() {
        auto own = owner();
        // The dialog is not shown here: the list and the count are filled as soon as it is
        // constructed.
        MyComplimentsDialog dialog(*own, &m_files);
        QCOMPARE(rows(list(&dialog)), QStringList({"You are kind to everyone. | Anyone | Kindness",
                                                   "Good work today. | A man | Work",
                                                   "What a lovely smile. | A woman | ",
                                                   "Either way, well done. | B | Work"}));
        QCOMPARE(dialog.findChild<QLabel *>("lblCount")->text(), QStringLiteral("Compliments: 4"));
        // Nothing copied by looking.
        QVERIFY(!QFile::exists(m_own));
        // Without an own copy there is nothing to go back from, so Restore stays disabled.
        QVERIFY(!button(&dialog, "cmdRestore")->isEnabled());
    }

    // Each change: the first one copies the database in force to the user's own and changes
    // only the copy; the program is told; the list shows the copy.
    void eachChangeGoesToTheOwnCopy_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("selected");
        QTest::newRow("add") << Change::Add
                             << QStringList{"You are kind to everyone. | Anyone | Kindness",
                                            "Good work today. | A man | Work",
                                            "What a lovely smile. | A woman | ",
                                            "Either way, well done. | B | Work",
                                            "You light up the room. | A woman | Kindness, Work"}
                             << "You light up the room.";
        QTest::newRow("edit") << Change::Edit
                              << QStringList{"You are kind to everyone. | Anyone | Kindness",
                                             "Good work today, again. | Anyone | Kindness, Work",
                                             "What a lovely smile. | A woman | ",
                                             "Either way, well done. | B | Work"}
                              << "Good work today, again.";
        // Once number 2 is gone, the selection has to land on the compliment that moved into its
        // place, the smile.
        QTest::newRow("remove") << Change::Remove
                                << QStringList{"You are kind to everyone. | Anyone | Kindness",
                                               "What a lovely smile. | A woman | ",
                                               "Either way, well done. | B | Work"}
                                << "What a lovely smile.";
        QTest::newRow("import") << Change::Import
                                << QStringList{"You are kind to everyone. | Anyone | Kindness",
                                               "Good work today. | A man | Work",
                                               "What a lovely smile. | A woman | ",
                                               "Either way, well done. | B | Work",
                                               "Brave as ever. | A man | Courage, Work"}
                                << "Brave as ever.";
    }
    void eachChangeGoesToTheOwnCopy() {
        // The branches differ only in how the change is made; the checks after the switch are the
        // same for all four. `told` is created before the change so that it catches the signal,
        // and each answer is queued before the button is clicked.
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        QFETCH(QString, selected);
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy told(&dialog, &MyComplimentsDialog::complimentsChanged);
        test::BoxSeen box;
        switch (change) {
        case Change::Add:
            onNextEditor([](ComplimentEditor *editor) {
                QCOMPARE(editor->windowTitle(), QStringLiteral("Add Compliment"));
                // A new one is for anyone until the user says otherwise.
                QVERIFY(editor->findChild<QRadioButton *>("optAnyone")->isChecked());
                typeInEditor(editor, "You light up the room.");
                editor->findChild<QRadioButton *>("optWoman")->click();
                tick(editor, "Kindness");
                tick(editor, "Work");
                ok(editor);
            });
            // Returns only when the editor has closed, so the checks after the switch see the
            // finished change.
            button(&dialog, "cmdAdd")->click();
            break;
        case Change::Edit:
            // Edit acts on the selected row, so the row is selected before the button is clicked.
            select(&dialog, "Good work today.");
            onNextEditor([](ComplimentEditor *editor) {
                QCOMPARE(editor->windowTitle(), QStringLiteral("Edit Compliment"));
                QCOMPARE(editor->findChild<QPlainTextEdit *>("txtText")->toPlainText(),
                         QStringLiteral("Good work today."));
                QVERIFY(editor->findChild<QRadioButton *>("optMan")->isChecked());
                typeInEditor(editor, "Good work today, again.");
                editor->findChild<QRadioButton *>("optAnyone")->click();
                // Work is still ticked from the stored compliment, so this one tick gives the
                // expected "Kindness, Work".
                tick(editor, "Kindness");
                ok(editor);
            });
            button(&dialog, "cmdEdit")->click();
            break;
        case Change::Remove:
            select(&dialog, "Good work today.");
            test::AnswerNextBox(&box, QMessageBox::Yes);
            button(&dialog, "cmdRemove")->click();
            QVERIFY(box.seen);
            QVERIFY(box.text.contains("Good work today."));
            // With No as the default, a stray Enter keeps the compliment.
            QCOMPARE(box.defaultButton, QMessageBox::No);
            break;
        case Change::Import:
            // One there already, one new with a type the database lacks and one it has.
            m_files.toImport = writeFile("import.tsv", "[Types]\n"
                                                       "2\tWork\n"
                                                       "7\tCourage\n"
                                                       "[Comps]\n"
                                                       "M,F,B\tWork\tEither way, well done.\n"
                                                       "M\tCourage, Work\tBrave as ever.\n");
            test::AnswerNextBox(&box);
            button(&dialog, "cmdImport")->click();
            QVERIFY(box.seen);
            QCOMPARE(box.text, QStringLiteral("Compliments added: 1.\nLeft out, as they were "
                                              "there already: 1."));
            break;
        }
        QCOMPARE(rows(list(&dialog)), expected);
        QCOMPARE(dialog.selected().text, selected);
        QVERIFY(QFile::exists(m_own));
        QCOMPARE(test::FileDigest(m_bundled), m_bundledBytes);
        // One signal for each change the user makes. The import, too, reports once, after the
        // whole file.
        QCOMPARE(told.size(), 1);
        QVERIFY(button(&dialog, "cmdRestore")->isEnabled());
        // What the list shows is what the own copy holds.
        OwnCompliments reader(m_own, m_own);
        QCOMPARE(test::OwnTexts(reader).size(), expected.size());
    }

    // Cancelled, or answered No: nothing is written, not even the copy.
    void aChangeNotMadeWritesNothing() {
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy told(&dialog, &MyComplimentsDialog::complimentsChanged);
        // Text is typed before Cancel, so that there is something that could have been stored by
        // mistake.
        onNextEditor([](ComplimentEditor *editor) {
            typeInEditor(editor, "Never stored.");
            editor->findChild<QPushButton *>("cmdCancel")->click();
        });
        button(&dialog, "cmdAdd")->click();
        select(&dialog, "What a lovely smile.");
        test::BoxSeen box;
        // The box is answered from within the click on Remove, so the No has to be queued before
        // it.
        test::AnswerNextBox(&box, QMessageBox::No);
        button(&dialog, "cmdRemove")->click();
        QVERIFY(box.seen);
        QCOMPARE(list(&dialog)->model()->rowCount(), 4);
        // The editor was opened and the question asked, and still there is no file: the copy is
        // made only when a change is actually written.
        QVERIFY(!QFile::exists(m_own));
        QCOMPARE(told.size(), 0);
    }

    void aDuplicateIsWarnedOf() {
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Two records, so that the second box does not overwrite what the first one said, which is
        // checked at the end.
        test::BoxSeen first, second;
        bool stillOpen = false;
        // OK is pressed twice in the same editor. The first answer, No, must return to it with
        // nothing stored; the second, Yes, stores the text again, so that it is there twice at the
        // end. `stillOpen` is noted in between because the editor is closed by the time the click
        // on Add returns.
        onNextEditor([&](ComplimentEditor *editor) {
            typeInEditor(editor, "Good work today.");
            test::AnswerNextBox(&first, QMessageBox::No);
            ok(editor);
            // Answered No: back in the editor, the text kept.
            stillOpen = editor->isVisible() &&
                        editor->findChild<QPlainTextEdit *>("txtText")->toPlainText() ==
                            QStringLiteral("Good work today.");
            test::AnswerNextBox(&second, QMessageBox::Yes);
            ok(editor);
        });
        button(&dialog, "cmdAdd")->click();
        QVERIFY(first.seen && second.seen);
        // The warning names the place of the compliment that has the text already; "Good work
        // today." is the second in the fixture.
        QVERIFY(first.text.contains("number 2"));
        QCOMPARE(first.defaultButton, QMessageBox::No);
        QVERIFY(stillOpen);
        QCOMPARE(test::OwnTexts(*own).count("Good work today."), 2);
    }

    void removesSeveralAtOnce() {
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeView *view = list(&dialog);
        // Rows 0 and 2 are compliments 1 and 3, with one between them that must stay. Once number
        // 1 is gone, the old number 3 is number 2, so removing by numbers that are out of date
        // would take "Either way, well done." instead of the smile.
        view->selectionModel()->select(view->model()->index(0, 0),
                                       QItemSelectionModel::ClearAndSelect |
                                           QItemSelectionModel::Rows);
        // Select without Clear adds this row to the first one.
        view->selectionModel()->select(view->model()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The editor holds one compliment, so Edit is disabled while two are selected.
        QVERIFY(!button(&dialog, "cmdEdit")->isEnabled());
        test::BoxSeen box;
        test::AnswerNextBox(&box, QMessageBox::Yes);
        // The Delete key of the list does what the button does.
        view->setFocus();
        // The key is handled before keyClick() returns, box included, which is why the answer was
        // queued first.
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Remove these 2 compliments?"));
        QCOMPARE(test::OwnTexts(*own), QStringList({"Good work today.", "Either way, well done."}));
    }

    // Not This One in the main window moves the numbers after it: back in the dialog, an edit
    // still meets the compliment the user sees there.
    void aChangeElsewhereIsReadOnReturn() {
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        // Plays the part of the main window: the dialog has to lose the focus to another window
        // and get it back.
        QWidget elsewhere;
        dialog.show();
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        // Activation arrives through the event loop, so each step waits until it has taken effect.
        // Without the wait the dialog might never notice that it was left.
        QApplication::setActiveWindow(&dialog);
        QTRY_VERIFY(dialog.isActiveWindow());
        QApplication::setActiveWindow(&elsewhere);
        QTRY_VERIFY(!dialog.isActiveWindow());
        // A second object on the same files makes the change, so neither the dialog nor the object
        // it holds is told of it.
        QVERIFY(OwnCompliments(m_own, m_bundled).RemoveText("You are kind to everyone.").ok());
        QApplication::setActiveWindow(&dialog);
        QTRY_VERIFY(dialog.isActiveWindow());
        QCOMPARE(list(&dialog)->model()->rowCount(), 3);
        select(&dialog, "What a lovely smile.");
        // Removing number 1 moves the smile from 3 to 2. With the old number an edit would hit
        // "Either way, well done.", which is number 3 now.
        QCOMPARE(dialog.selected().number, 2);
    }

    // Words in any order and letter case, in the text or the type names; what is done to the
    // rows shown is done to those compliments, not to the rows in the same places unfiltered.
    void theFilter_data() {
        // All words typed must be found, but not all in the same column, and part of a word is
        // enough: "done" is found in "done." Extra spaces do not count. "work" finds "Either way,
        // well done." only by its type, as the word is not in its text.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing") << ""
                                 << QStringList{"You are kind to everyone.", "Good work today.",
                                                "What a lovely smile.", "Either way, well done."};
        QTest::newRow("a word of the text") << "SMILE" << QStringList{"What a lovely smile."};
        QTest::newRow("a type's name")
            << "work" << QStringList{"Good work today.", "Either way, well done."};
        QTest::newRow("two words, either order")
            << "  done   either " << QStringList{"Either way, well done."};
        QTest::newRow("a text word and a type word")
            << "kind everyone kindness" << QStringList{"You are kind to everyone."};
        QTest::newRow("no match") << "zebra" << QStringList{};
    }
    void theFilter() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Sent as key presses, so the filter runs after each letter as it does for a user.
        QTest::keyClicks(dialog.findChild<QLineEdit *>("txtFind"), typed);
        QStringList texts;
        for (const QString &row : rows(list(&dialog)))
            texts << row.section(QStringLiteral(" | "), 0, 0);
        QCOMPARE(texts, shown);
        const QString count = dialog.findChild<QLabel *>("lblCount")->text();
        // The label has two forms: the plain total while all four are shown, and the shown ones
        // against the total otherwise. "zebra" gives "Shown: 0 of 4".
        QCOMPARE(count, shown.size() == 4 ? QStringLiteral("Compliments: 4")
                                          : QStringLiteral("Shown: %1 of 4").arg(shown.size()));
        // The test selects nothing itself: as long as a row is left, the filter has to leave one
        // selected, and with none left Edit must be disabled.
        QCOMPARE(button(&dialog, "cmdEdit")->isEnabled(), !shown.isEmpty());
    }
    void theFilterEditsWhatItShows() {
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The smile is the only row shown, so it is row 0 in the list but the third compliment
        // stored. Taking the row shown for the stored one would edit "You are kind to everyone."
        QTest::keyClicks(dialog.findChild<QLineEdit *>("txtFind"), "smile");
        QCOMPARE(dialog.selected().text, QStringLiteral("What a lovely smile."));
        onNextEditor([](ComplimentEditor *editor) {
            QCOMPARE(editor->findChild<QPlainTextEdit *>("txtText")->toPlainText(),
                     QStringLiteral("What a lovely smile."));
            typeInEditor(editor, "What a lovely smile!");
            ok(editor);
        });
        // Enter on the row edits it, as the button does.
        list(&dialog)->setFocus();
        // Opens the editor from within the key press, so this returns only after the queued
        // function has pressed OK.
        QTest::keyClick(list(&dialog), Qt::Key_Return);
        QCOMPARE(test::OwnTexts(*own),
                 QStringList({"You are kind to everyone.", "Good work today.",
                              "What a lovely smile!", "Either way, well done."}));
        // The filter stays; the edited one still matches it.
        QCOMPARE(dialog.findChild<QLineEdit *>("txtFind")->text(), QStringLiteral("smile"));
        QCOMPARE(dialog.selected().text, QStringLiteral("What a lovely smile!"));
    }

    // Where the desktop opens items on one click, a click still only selects: editing is a
    // double click or Enter.
    void aSingleClickOnlySelects() {
        class OneClickStyle : public QProxyStyle {
        public:
            int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *data) const override {
                // Changes this one hint and passes the others on to the base style, so the test
                // gives the same result whatever the desktop's own setting is.
                if (hint == SH_ItemView_ActivateItemOnSingleClick)
                    return 1;
                return QProxyStyle::styleHint(hint, option, widget, data);
            }
        };
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        OneClickStyle style;
        list(&dialog)->setStyle(&style);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // An editor the click opened runs its own loop inside the click: this closes it there.
        bool edited = false;
        // Repeats every 20 ms while the click is handled. An editor opened by the click would
        // otherwise keep mouseClick() from returning, and the test would hang instead of failing.
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto *editor =
                    qobject_cast<ComplimentEditor *>(QApplication::activeModalWidget())) {
                edited = true;
                editor->reject();
            }
        });
        closer.start(20);
        QTreeView *view = list(&dialog);
        // visualRect() is in the coordinates of the viewport, so the click below is sent to the
        // viewport and not to the view around it.
        const QRect third = view->visualRect(view->model()->index(2, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third.center());
        closer.stop();
        QVERIFY(!edited);
        QCOMPARE(dialog.selected().text, QStringLiteral("What a lovely smile."));
    }

    // Out in the text form, and in again into an empty own copy: the same compliments, their
    // genders and types.
    void exportReadsBackAsItWas() {
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        m_files.toExport = m_env.filePath("out.tsv");
        // Removes a file left there before, so that what is read below can only come from this
        // export.
        QFile::remove(m_files.toExport);
        button(&dialog, "cmdExport")->click();
        QFile file(m_files.toExport);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const auto source = ComplimentText::Parse(QString::fromUtf8(file.readAll()), &error);
        QVERIFY2(source, qPrintable(error));
        QCOMPARE(source->compliments.size(), 4);
        // The fourth compliment is the telling one: its B matches none of the editor's options and
        // has to come through the file as stored.
        QCOMPARE(source->compliments[3].text, QStringLiteral("Either way, well done."));
        QCOMPARE(source->compliments[3].genders, QStringList{"B"});
        QCOMPARE(source->compliments[3].types, QVector<qint16>{2});
        // "No Restriction" is counted too, although no compliment in the fixture has it: the
        // export writes out the whole type table.
        QCOMPARE(source->types.size(), 3);
        // Exporting is no change.
        QVERIFY(!QFile::exists(m_own));
    }

    // A type is the same type by its name, whatever its number in the file; a number the file
    // names no type for would stand for whichever type gets it later, so it is left out.
    void importMatchesTypesByName() {
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Number 5 in the file is Kindness, which is 1 in the database, so F gets type 1. Number 9
        // has no name in the file and is dropped. The second line repeats a text the same import
        // has just added, so it is left out even though it is for M.
        m_files.toImport = writeFile("types.tsv", "[Types]\n"
                                                  "5\tKindness\n"
                                                  "[Comps]\n"
                                                  "F\t5, 9\tA new one.\n"
                                                  "M\t5\tA new one.\n");
        test::BoxSeen box;
        test::AnswerNextBox(&box);
        button(&dialog, "cmdImport")->click();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Compliments added: 1.\nLeft out, as they were there "
                                          "already: 1."));
        OwnContent content;
        QVERIFY(own->Read(content).ok());
        // Still the three types of the fixture: Kindness was found by its name and not added a
        // second time.
        QCOMPARE(content.types.size(), 3);
        QCOMPARE(content.compliments.last(), (OwnCompliment{5, "A new one.", {"F"}, {1}}));
        QCOMPARE(rows(list(&dialog)).last(), QStringLiteral("A new one. | A woman | Kindness"));
    }

    void exportAndImportFaultsAreSaid_data() {
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("said");
        QTest::newRow("export into a missing folder") << false << "missing/out.tsv"
                                                      << "out.tsv";
        QTest::newRow("import of a missing file") << true << "missing.tsv"
                                                  << "missing.tsv";
        QTest::newRow("import of a broken line") << true << "broken.tsv"
                                                 << "line 2";
    }
    void exportAndImportFaultsAreSaid() {
        QFETCH(bool, import);
        QFETCH(QString, file);
        QFETCH(QString, said);
        writeFile("broken.tsv", "[Comps]\nM only two fields\n");
        // Makes sure the file to be found missing really is missing.
        QFile::remove(m_env.filePath("missing.tsv"));
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        (import ? m_files.toImport : m_files.toExport) = m_env.filePath(file);
        test::BoxSeen box;
        test::AnswerNextBox(&box);
        button(&dialog, import ? "cmdImport" : "cmdExport")->click();
        QVERIFY(box.seen);
        QCOMPARE(box.icon, QMessageBox::Warning);
        // The box has to give the reason or the place of the fault as well as the file's name.
        // section() cuts the folder off, so "missing/out.tsv" is looked for as "out.tsv".
        QVERIFY2(box.text.contains(said) && box.text.contains(file.section(u'/', -1)),
                 qPrintable(box.text));
        // A failed import must not even leave an unchanged copy of the database behind.
        QVERIFY(!QFile::exists(m_own));
        QCOMPARE(list(&dialog)->model()->rowCount(), 4);
    }

    void restoreBringsTheBundledBack() {
        auto own = owner();
        // Done before the dialog exists, so it opens on an own copy with three compliments and
        // there is something to restore from.
        QVERIFY(own->Remove(1).ok());
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(list(&dialog)->model()->rowCount(), 3);
        QSignalSpy told(&dialog, &MyComplimentsDialog::complimentsChanged);

        // Asked twice: No must leave the own copy where it is, Yes must delete it and show the
        // bundled four again.
        test::BoxSeen declined;
        test::AnswerNextBox(&declined, QMessageBox::No);
        button(&dialog, "cmdRestore")->click();
        QVERIFY(declined.seen);
        QVERIFY(declined.text.contains(m_own));
        QCOMPARE(declined.defaultButton, QMessageBox::No);
        QVERIFY(QFile::exists(m_own));

        test::BoxSeen confirmed;
        test::AnswerNextBox(&confirmed, QMessageBox::Yes);
        button(&dialog, "cmdRestore")->click();
        QVERIFY(confirmed.seen);
        QVERIFY(!QFile::exists(m_own));
        QCOMPARE(list(&dialog)->model()->rowCount(), 4);
        // Only the restore that went ahead is reported; the declined one sends no signal.
        QCOMPARE(told.size(), 1);
        QVERIFY(!button(&dialog, "cmdRestore")->isEnabled());
        QCOMPARE(test::FileDigest(m_bundled), m_bundledBytes);
    }

    // The own copy cannot be written: the reason is said, naming the file, and the editor
    // stays open with what the user typed, to try again or copy.
    void aWriteThatFailsKeepsTheEdit_data() {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("a file where the own folder would be") << "file";
        QTest::newRow("a read-only own folder") << "read-only";
    }
    void aWriteThatFailsKeepsTheEdit() {
        QFETCH(QString, blocked);
        const QString folder = QFileInfo(m_own).absolutePath();
        if (blocked == u"file") {
            // Creates the parent only. The file written next takes the name the own folder needs,
            // so the folder cannot be created.
            QDir().mkpath(QFileInfo(folder).absolutePath());
            QFile block(folder);
            QVERIFY(block.open(QIODevice::WriteOnly));
        } else {
            // Permission bits do not hold root back, so the write would succeed and the test would
            // prove nothing.
            if (::geteuid() == 0)
                QSKIP("root writes into a read-only folder");
            QDir().mkpath(folder);
            // The owner can still list and enter the folder but not create a file in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        // Runs on every way out, a failed check included. The write permission has to come back,
        // or init() could not clear the folder for the next test. remove() takes away the file of
        // the first case. Declared before the dialog, so it runs after the dialog is gone.
        auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::remove(folder);
        });
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy told(&dialog, &MyComplimentsDialog::complimentsChanged);
        test::BoxSeen box;
        bool kept = false;
        // The order matters: OK brings up the fault box, which is answered from within the click,
        // and only then can the editor be asked what it still holds. Cancel comes last because the
        // editor stays open after a fault, and the click on Add would never return.
        onNextEditor([&](ComplimentEditor *editor) {
            typeInEditor(editor, "Kept through a fault.");
            tick(editor, "Work");
            test::AnswerNextBox(&box);
            ok(editor);
            kept = editor->isVisible() && editor->compliment().text == u"Kept through a fault." &&
                   editor->compliment().types == QList<int>{2};
            editor->findChild<QPushButton *>("cmdCancel")->click();
        });
        button(&dialog, "cmdAdd")->click();
        QVERIFY(box.seen);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.contains(m_own), qPrintable(box.text));
        QVERIFY(kept);
        QCOMPARE(list(&dialog)->model()->rowCount(), 4);
        // A change that was not stored must not be announced, or the program would read its
        // compliments again for nothing.
        QCOMPARE(told.size(), 0);
        QCOMPARE(test::FileDigest(m_bundled), m_bundledBytes);
    }

    // A damaged own copy: said when the dialog shows, nothing can be changed but giving it up.
    void aDamagedOwnCopyIsSaid() {
        // init() has removed the folder, so it is made again before the damaged file can be put
        // into it.
        QDir().mkpath(QFileInfo(m_own).absolutePath());
        {
            // The block closes the file, so the text is on disk before the dialog reads it.
            QFile damaged(m_own);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("this is no database at all");
        }
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        test::BoxSeen box;
        // Queued before show(), because the dialog brings up its warning by itself, without a
        // click.
        test::AnswerNextBox(&box);
        dialog.show();
        QTRY_VERIFY(box.seen);
        QVERIFY2(box.text.contains(m_own), qPrintable(box.text));
        for (const char *name : {"cmdAdd", "cmdEdit", "cmdRemove", "cmdImport", "cmdExport"})
            QVERIFY2(!button(&dialog, name)->isEnabled(), name);
        QVERIFY(button(&dialog, "cmdRestore")->isEnabled());
        // Uses the same record again. Its `seen` is true already, so the result is judged by the
        // four rows and the enabled Add button instead.
        test::AnswerNextBox(&box, QMessageBox::Yes);
        button(&dialog, "cmdRestore")->click();
        QCOMPARE(list(&dialog)->model()->rowCount(), 4);
        QVERIFY(button(&dialog, "cmdAdd")->isEnabled());
    }

    // Every control has a name a screen reader says, Tab walks them in reading order, and no
    // two captions share an accelerator.
    void controlsAreNamedAndReachable_data() {
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("My Compliments")
            << false
            << QStringList{"txtFind",   "lstCompliments", "cmdAdd",     "cmdEdit", "cmdRemove",
                           "cmdImport", "cmdExport",      "cmdRestore", "cmdClose"};
        // The options are one stop, at the checked one.
        QTest::newRow("the editor")
            << true << QStringList{"txtText", "optAnyone", "lstTypes", "cmdOK", "cmdCancel"};
    }
    void controlsAreNamedAndReachable() {
        QFETCH(bool, editor);
        QFETCH(QStringList, order);
        auto own = owner();
        // Restore, too, is enabled and in the walk.
        QVERIFY(own->Remove(4).ok());
        OwnContent content;
        QVERIFY(own->Read(content).ok());
        // Declared after `own`, so the dialog is destroyed before the object it refers to. The
        // editor gets the first compliment, which is for anyone, so optAnyone is the checked
        // option at which Tab stops. Its store function reports back without writing anything, as
        // only names and focus are tested.
        std::unique_ptr<QDialog> window;
        if (editor)
            window = std::make_unique<ComplimentEditor>(
                content.types, content.compliments.first(),
                [](const OwnCompliment &, OwnCompliments::Duplicates) { return OwnResult{}; });
        else
            window = std::make_unique<MyComplimentsDialog>(*own, &m_files);
        window->show();
        // Key presses reach the focused widget only while its window is active, so the Tab walk
        // needs this.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Only what Tab can reach and the user can see needs a name. The window() check leaves out
        // children that are windows of their own.
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->isVisibleTo(window.get()) && (w->focusPolicy() & Qt::TabFocus) &&
                w->window() == window.get())
                QVERIFY2(!accessibleName(w).trimmed().isEmpty(), qPrintable(w->objectName()));
        }
        const QStringList letters = accelerators(window.get());
        // A letter used twice makes the set smaller than the list.
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());

        QWidget *first = window->findChild<QWidget *>(order.first());
        QVERIFY(first);
        // The expected names end with the first one again: after the last control, Tab has to come
        // back to the start. A stop that is not in the list would shift all the names after it.
        QCOMPARE(test::TabWalk(first, int(order.size())), order + QStringList{order.first()});
    }

    void acceleratorsReachTheirControls() {
        auto own = owner();
        MyComplimentsDialog dialog(*own, &m_files);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Starts away from the filter field, so that finding the focus there afterwards can only
        // be the work of Alt+F.
        list(&dialog)->setFocus();
        QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtFind"));
        OwnContent content;
        QVERIFY(own->Read(content).ok());
        ComplimentEditor editor(
            content.types, content.compliments.first(),
            [](const OwnCompliment &, OwnCompliments::Duplicates) { return OwnResult{}; });
        editor.show();
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTest::keyClick(&editor, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstTypes"));
        QTest::keyClick(&editor, Qt::Key_W, Qt::AltModifier);
        // Qt animates a button clicked by its accelerator, so the option is checked a moment after
        // the key press; hence the waiting form. The compliment is for anyone, so "optWoman"
        // starts unchecked.
        QTRY_VERIFY(editor.findChild<QRadioButton *>("optWoman")->isChecked());
    }

    // From the window's Options menu and the icon's menu; a change there is what the window
    // picks from next.
    void theProgramOpensItAndPicksFromTheChange() {
        KudorixOptions options = test::ProgramUnderTest::Options();
        options.databasePath = m_bundled;
        // Declared before the program, which is given a pointer to it, so that it is destroyed
        // after the program.
        FixedTrayHost host(true);
        options.trayHost = &host;
        test::ProgramUnderTest program(options);
        // Without this match the other tests would watch a file the program does not use.
        QCOMPARE(OwnCompliments::DefaultPath(), m_own);
        for (QAction *entry :
             {program->findChild<QAction *>("mnuMyCompliments"),
              program.tray()->menu()->findChild<QAction *>("mnuPopMyCompliments")}) {
            QVERIFY(entry);
            QCOMPARE(entry->text(), QStringLiteral("&My Compliments..."));
            // Hidden before each trigger, so that the dialog being visible afterwards is due to
            // this entry and not to the one before.
            program->myCompliments()->hide();
            entry->trigger();
            QTRY_VERIFY(program->myCompliments()->isVisible());
        }
        MyComplimentsDialog *dialog = program->myCompliments();
        onNextEditor([](ComplimentEditor *editor) {
            typeInEditor(editor, "Only mine.");
            tick(editor, "Work");
            ok(editor);
        });
        button(dialog, "cmdAdd")->click();
        // The session moves from the bundled file to the own copy without a restart.
        QCOMPARE(program.core().session().database().path(), m_own);
        const TableData &comps = *program.core().session().database().comps();
        QCOMPARE(comps.rows.size(), 5);
        // Rows count from 0, so row 4 is the fifth compliment, the one just added.
        QCOMPARE(comps.value(4, comps.columnIndex("Compliment")).toString(),
                 QStringLiteral("Only mine."));
        // Closed and opened again with the user's own in force, a restore brings back the one
        // before.
        button(dialog, "cmdClose")->click();
        QVERIFY(!dialog->isVisible());
        program->ShowMyCompliments();
        // The pointer is fetched again instead of relying on the dialog being the same object
        // after it was closed and reopened.
        dialog = program->myCompliments();
        QCOMPARE(list(dialog)->model()->rowCount(), 5);
        test::BoxSeen box;
        test::AnswerNextBox(&box, QMessageBox::Yes);
        button(dialog, "cmdRestore")->click();
        QVERIFY(box.seen);
        QVERIFY(!QFile::exists(m_own));
        // The session has to go back to the bundled file, as the copy it was reading no longer
        // exists.
        QCOMPARE(program.core().session().database().path(), m_bundled);
        QCOMPARE(program.core().session().database().comps()->rows.size(), 4);
        QCOMPARE(list(dialog)->model()->rowCount(), 4);
        QCOMPARE(test::FileDigest(m_bundled), m_bundledBytes);
    }
};

// Creates the QApplication first and the test object after it, so the members above can rely on an
// application being there. The class with Q_OBJECT is defined in a .cpp file, so the code moc
// generates for it has to be included at the end.
QTEST_MAIN(TestMyCompliments)
#include "test_my_compliments.moc"
