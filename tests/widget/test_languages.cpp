// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs' windows and compliments in the user's language, found as the programs find them.
#include "base/Translations.h"
#include "compliments/DatabaseLocator.h"
#include "kudorix/ui/PreferencesDialog.h"
#include "kudorix/ui/RestrictionDialog.h"
#include "platform/TrayHost.h"
#include "saver/logic/SaverCore.h"
#include "saver/logic/SaverServices.h"
#include "saver/ui/SetupDialog.h"
#include "support/ComplimentTexts.h"
#include "support/ProgramUnderTest.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

using namespace kudora;

// Each row sets the language variables, lets the programs' own lookup choose language, translators
// and database, and then builds the main window and the saver's setup dialog to compare their
// texts. An empty "tell" column means that a translation is expected, a filled one that everything
// stays English. Translators and the default locale belong to the whole process, so cleanup takes
// them back after every row.
class TestLanguages : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    FixedTrayHost m_host{true};

    // Finds the installed translators as children of the application object, so it reaches only
    // those that were given that parent.
    static void removeTranslations() {
        // findChildren returns a list of its own, so deleting the translators inside the loop does
        // not disturb it.
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // The default locale is process-wide too, and a row must not hand its language on to the
        // next.
        QLocale::setDefault(QLocale::system());
    }

private slots:
    void init() { m_env.clearSettings(); }
    // QTest calls this after a failed row as well, so a failure in German cannot spoil the French
    // row.
    void cleanup() { removeTranslations(); }

    // English stays what it is; a language without a translation gets English.
    void windowsAndComplimentsInTheUsersLanguage_data() {
        QTest::addColumn<QString>("language");
        // The text file under data that every compliment shown in this row must come from.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("tell");
        QTest::addColumn<QString>("settingsTitle");
        QTest::newRow("German") << "de"
                                << "compliments.de.tsv"
                                << ""
                                << "";
        QTest::newRow("French") << "fr"
                                << "compliments.fr.tsv"
                                << ""
                                << "";
        QTest::newRow("Spanish") << "es"
                                 << "compliments.es.tsv"
                                 << ""
                                 << "";
        // A language is asked for but has no translation: the choice comes out empty, and the
        // texts and compliments are the English ones.
        QTest::newRow("Finnish") << "fi"
                                 << "compliments.tsv"
                                 << "&Tell Me Now"
                                 << "Kudora Settings";
        QTest::newRow("none") << ""
                              << "compliments.tsv"
                              << "&Tell Me Now"
                              << "Kudora Settings";
    }
    void windowsAndComplimentsInTheUsersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, tell);
        QFETCH(QString, settingsTitle);
        // Set in the row without a language too, so the language of the machine running the test
        // has no influence.
        qputenv("LANGUAGE", language.toUtf8());
        qputenv("LANG", "C.UTF-8");
        // The second folder does not exist, so only translations from the build can be found.
        const QStringList folders = TranslationFolders(KUDORA_TEST_BIN_DIR, "/nonexistent");
        const QString chosen = TranslatedLanguage(UserLanguages(), folders);
        // For "de" the choice must be "de" and the installation must succeed; for "fi" the choice
        // must be empty and nothing gets installed.
        QCOMPARE(chosen, tell.isEmpty() ? language : QString());
        QCOMPARE(InstallTranslations(chosen, folders), tell.isEmpty());

        KudorixOptions options = test::ProgramUnderTest::Options();
        // The paths that do not exist leave only the databases in the build folder, among which
        // the chosen language decides.
        options.databasePath = DatabaseLocator::FindInLanguage(
            DatabaseLocator::MainProgramCandidates(KUDORA_TEST_BIN_DIR, "/nonexistent/own",
                                                   KUDORA_TEST_BIN_DIR, "/nonexistent"),
            chosen);
        options.trayHost = &m_host;
        // Built after the translators are installed, so that its texts are translated from the
        // start.
        test::ProgramUnderTest form(options);

        const QString tellText = form->findChild<QPushButton *>("Command1")->text();
        const QString title = form->restrictionDialog()->windowTitle();
        if (tell.isEmpty()) {
            // Translated: no English left on the button or the dialog, an accelerator kept.
            QVERIFY2(tellText != "&Tell Me Now" && tellText.contains('&'), qPrintable(tellText));
            QVERIFY2(title != "Kudora Settings", qPrintable(title));
        } else {
            QCOMPARE(tellText, tell);
            QCOMPARE(title, settingsTitle);
        }
        // The saver as "/c" and "/s" make it, in the same language.
        {
            SaverServices context;
            context.programDir = KUDORA_TEST_BIN_DIR;
            context.dataDir = "/nonexistent";
            context.language = chosen;
            // The core picks compliments as usual but makes no sound in the test.
            SaverCore session{context, SaverCore::Speaking::Never};
            SetupDialog setup(session, nullptr);
            const QString preview = setup.findChild<QPushButton *>("Command2")->text();
            // Both sides must agree: for "de" the label differs from "Preview" and "tell" is
            // empty, so both are false; for "fi" both are true.
            QCOMPARE(preview == "Preview", !tell.isEmpty());
            QCOMPARE(setup.windowTitle() == "Kudora Saver Setup", !tell.isEmpty());
            // What a second saver looks for, in any language.
            QCOMPARE(setup.windowRole(), QStringLiteral("Kudora Saver Setup"));
            // The saver was given only folders and a language, so this pick shows that it finds
            // the matching database by itself. An empty result means it had no compliment to give.
            const std::optional<QString> saverText = session.PickAndSpeak();
            QVERIFY(saverText);
            QVERIFY2(test::ComplimentTexts(QStringLiteral(KUDORA_SOURCE_DIR "/data/") + source)
                         .contains(*saverText),
                     qPrintable(*saverText));
        }

        // The same check for the main window: translated labels alone would not show that the
        // compliments come from the right database.
        QVERIFY(form->TellMeNow());
        const QString shown = form->complimentBox()->toPlainText();
        QVERIFY2(test::ComplimentTexts(QStringLiteral(KUDORA_SOURCE_DIR "/data/") + source)
                     .contains(shown),
                 qPrintable(shown));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
