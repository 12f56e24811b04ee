// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands on the compliment it shows: Keep into Favourites, Not This One and
// its Undo, each changing the user's own database and never the bundled one.
#include "compliments/OwnCompliments.h"
#include "kudorix/logic/ShownComplimentCommands.h"
#include "kudorix/ui/RestrictionDialog.h"
#include "platform/TrayHost.h"
#include "store/SettingsStore.h"
#include "support/FixtureDatabase.h"
#include "support/MessageBoxAnswer.h"
#include "support/ProgramUnderTest.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace kudora;

namespace {

// The type list of the restriction dialog.
QStringList typeChoices(RestrictionDialog *dialog) {
    auto *list = dialog->findChild<QComboBox *>("DBCombo1");
    QStringList choices;
    for (int i = 0; list && i < list->count(); ++i)
        choices << list->itemText(i);
    return choices;
}

QByteArray digest(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

const QStringList kTexts{"One", "Two", "Three", "Four", "Five", "Six"};

} // namespace

class TestKeepCompliments : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    TrayHost m_tray; // no notification area
    QString m_bundled;
    QString m_own;

    test::ProgramUnderTest makeForm(const QString &database) {
        KudorixOptions options = test::ProgramUnderTest::Options();
        options.databasePath = database;
        options.trayHost = &m_tray;
        return test::ProgramUnderTest(options);
    }

    static QString shown(const test::ProgramUnderTest &form) {
        return form->complimentBox()->isVisible() ? form->complimentBox()->toPlainText()
                                                  : QString();
    }

    static void press(const test::ProgramUnderTest &form, Qt::Key key) {
        QTest::keyClick(form.get(), key, Qt::ControlModifier);
    }

    QStringList ownTexts() const {
        OwnContent content;
        if (!OwnCompliments(m_own, m_bundled).Read(content).ok())
            return {"<unreadable>"};
        QStringList texts;
        for (const OwnCompliment &c : content.compliments)
            texts << c.text;
        return texts;
    }

private slots:
    void init() {
        m_env.clearSettings();
        const QString data = m_env.filePath("data");
        QDir(data).removeRecursively();
        QDir(data).mkpath(".");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        m_own = data + "/kudora/comps.va";
        QCOMPARE(OwnCompliments::DefaultPath(), m_own);
        m_bundled = m_env.filePath("bundled.va");
        test::FixtureDatabase db(m_bundled);
        db.createSchema().addType("No Restriction", 0);
        for (const QString &text : kTexts)
            db.add(text, "M,F,B");
    }

    // Kept twice, Favourites is offered at once; restricted to it, only those two come.
    void keepTwiceThenRestrictToFavourites() {
        const QByteArray bundled = digest(m_bundled);
        QStringList kept;
        {
            auto form = makeForm(m_bundled);
            QSignalSpy shownSpy(form.get(), &MainForm::complimentShown);
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            QTRY_COMPARE(shownSpy.count(), 1);
            kept << shown(form);
            press(form, Qt::Key_K);
            QVERIFY(QFile::exists(m_own));
            // Kept again: no second Favourites, no second entry.
            press(form, Qt::Key_K);
            QVERIFY(form->TellMeNow());
            kept << shown(form);
            QVERIFY(kept[0] != kept[1]);
            press(form, Qt::Key_K);
            QCOMPARE(typeChoices(form->restrictionDialog()),
                     QStringList({"No Restriction", "Favourites"}));
        }
        QCOMPARE(digest(m_bundled), bundled);
        QCOMPARE(ownTexts(), kTexts);

        // A new start, as the locator finds the own database, with an empty memory.
        m_env.clearSettings();
        SettingsStore().WriteSetting("Kudorix", "Startup", "Restriction", "Favourites");
        auto form = makeForm(m_own);
        QSignalSpy shownSpy(form.get(), &MainForm::complimentShown);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(shownSpy.count(), 1);
        QStringList came{shown(form)};
        QVERIFY(form->TellMeNow());
        came << shown(form);
        came.sort();
        kept.sort();
        QCOMPARE(came, kept);
        // Both are in the memory now: nothing else qualifies.
        test::BoxSeen seen;
        test::AnswerNextBox(&seen);
        QVERIFY(!form->TellMeNow());
        QCOMPARE(seen.title, "No Hits!");
    }

    // Not This One removes the compliment shown; Undo puts it back in its place while it is
    // still shown, and not once another came.
    void notThisOneAndUndo() {
        auto form = makeForm(m_bundled);
        QSignalSpy shownSpy(form.get(), &MainForm::complimentShown);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(shownSpy.count(), 1);
        const QString first = shown(form);
        press(form, Qt::Key_D);
        QStringList without = kTexts;
        without.removeOne(first);
        QCOMPARE(ownTexts(), without);
        QCOMPARE(shown(form), first); // still there, to be put back
        press(form, Qt::Key_Z);
        QCOMPARE(ownTexts(), kTexts);
        // Undone once: a second Undo changes nothing.
        QVERIFY(!form->UndoNotThisOne());

        QVERIFY(form->NotThisOne());
        QVERIFY(form->TellMeNow());
        QVERIFY(shown(form) != first);
        QVERIFY(!form->UndoNotThisOne());
        QCOMPARE(ownTexts(), without);
        // The removed one never comes again: the window reads the own database.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(form->TellMeNow());
            QVERIFY(shown(form) != first);
        }
    }

    // A fault is told in words naming the file; nothing else changes.
    void aFaultIsTold() {
        QFile blocker(QFileInfo(m_own).absolutePath());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
        blocker.close();
        auto form = makeForm(m_bundled);
        QSignalSpy shownSpy(form.get(), &MainForm::complimentShown);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(shownSpy.count(), 1);
        test::BoxSeen seen;
        test::AnswerNextBox(&seen);
        QVERIFY(!form->KeepShown());
        QVERIFY(seen.seen);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QVERIFY2(seen.text.contains(m_own), qPrintable(seen.text));
        QCOMPARE(typeChoices(form->restrictionDialog()), QStringList({"No Restriction"}));
    }

    // Remove Kudora takes the settings and keeps what the user wrote, saying where it is.
    void removalKeepsTheOwnCompliments_data() {
        QTest::addColumn<bool>("own");
        QTest::newRow("with own compliments") << true;
        QTest::newRow("without") << false;
    }
    void removalKeepsTheOwnCompliments() {
        QFETCH(bool, own);
        auto form = makeForm(m_bundled);
        QSignalSpy shownSpy(form.get(), &MainForm::complimentShown);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(shownSpy.count(), 1);
        if (own)
            QVERIFY(form->KeepShown());
        const QByteArray before = digest(m_own);
        test::BoxSeen question, done;
        test::AnswerNextBox(&question, QMessageBox::Yes);
        QTimer::singleShot(200, [&done] { test::AnswerNextBox(&done); });
        form->RemoveKudora();
        QTRY_VERIFY(done.seen);
        QCOMPARE(done.icon, QMessageBox::Information);
        const QString folder = QFileInfo(m_own).absolutePath();
        QCOMPARE(done.text.contains(folder), own);
        QCOMPARE(done.text.contains("Your own compliments are kept"), own);
        QCOMPARE(QFile::exists(m_own), own);
        if (own)
            QCOMPARE(digest(m_own), before);
    }
};

QTEST_MAIN(TestKeepCompliments)
#include "test_keep_compliments.moc"
