// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every motion style of the style table, through each place that names one: the stored
// settings, the setup dialog's options, --help, the XScreenSaver module's options and its entry
// in XScreenSaver's settings, and the saver window's pace.
#include "base/Translations.h"
#include "compliments/RecentCompliments.h"
#include "saver/logic/HostedSaverLine.h"
#include "saver/logic/SaverCommandLine.h"
#include "saver/logic/SaverCore.h"
#include "saver/logic/SaverServices.h"
#include "saver/ui/SaverWindow.h"
#include "saver/ui/SetupDialog.h"
#include "settings/SaverStyles.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace kudora;

namespace {

// Takes the rows of SaverStyles() through storing, loading, the setup dialog, the command lines,
// the XScreenSaver entry and the saver window, and compares each result with the row itself.
// everyRow() hands the table's indexes to the data-driven tests and this function turns an index
// back into its description, so a style added to the table is tested without a change here.
// Settings are written before a Saver is built, since its session and windows work from the store.
// Before each test init() clears the store and points AppPath at the fixture database.
const SaverStyleDescription &styleOfRow(int row) {
    return SaverStyles().at(row);
}

// Another style than `style`, so that a choice of it can be seen to change something.
SaverStyle anotherThan(SaverStyle style) {
    // Takes the first row that differs: the second row's style when given the first row's, and the
    // first row's style otherwise.
    for (const SaverStyleDescription &other : SaverStyles()) {
        if (other.style != style)
            return other.style;
    }
    // Reached only when the table holds no other style.
    return style;
}

// The values of --type that the XScreenSaver entry offers, in its order.
QStringList moduleTypes(const QString &path) {
    QFile file(path);
    // A failure is returned as a list of one message, so the caller's comparison fails and shows
    // the reason.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    QStringList types;
    QXmlStreamReader xml(&file);
    // True between the start and the end of the select whose id is "type", so that options of
    // other selects are left out.
    bool inType = false;
    // atEnd() also turns true after a parse error, so broken XML ends the loop. The error is
    // looked at afterwards, before the partial list could be taken for the whole.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"select")
            inType = xml.attributes().value("id") == u"type";
        else if (xml.isEndElement() && xml.name() == u"select")
            inType = false;
        else if (inType && xml.isStartElement() && xml.name() == u"option") {
            const QString set = xml.attributes().value("arg-set").toString();
            // The whole argument is kept: an arg-set of "--type Scroll" adds just that text, which
            // is the form the expected list uses.
            if (!set.isEmpty()) // the one without follows the setup dialog
                types << set;
        }
    }
    if (xml.hasError())
        return {xml.errorString()};
    return types;
}

} // namespace

class TestSaverStyles : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // A session over its own services, enough for a dialog or a window. The context is declared
    // first because members are initialised in that order and the session takes it; it is also
    // destroyed last.
    struct Saver {
        SaverServices context;
        SaverCore session{context, SaverCore::Speaking::Never};
    };

    static void put(const QString &key, const QString &value) {
        SettingsStore().WriteSetting("Kudorix", "Saver", key, value);
    }
    // The fallback text tells a key that was not written from one stored as empty.
    static QString stored(const QString &key) {
        return SettingsStore().ReadSetting("Kudorix", "Saver", key, "<missing>");
    }
    // The style options under "How to Show" that are selected.
    static QStringList selectedStyles(const SetupDialog &dialog) {
        // A list and not a single name, so that no selection or two at once fail the comparison as
        // well.
        QStringList selected;
        for (const auto *button :
             dialog.findChild<QGroupBox *>("Frame1")->findChildren<QRadioButton *>()) {
            if (button->isChecked())
                selected << button->objectName();
        }
        return selected;
    }

    // Adds a data row for each row of the table, tagged with the style's name so that a failure
    // names the style. The data is the index, which styleOfRow() resolves in the test.
    static void everyRow() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < SaverStyles().size(); ++row)
            QTest::newRow(styleOfRow(row).name) << row;
    }

private slots:
    void initTestCase() {
        const QString folder = m_env.filePath("kudora");
        QDir().mkpath(folder);
        // The database object is a temporary, gone at the end of this statement. Later sessions
        // open the file it leaves behind.
        test::FixtureDatabase(folder + "/comps.va")
            .createSchema()
            .addType("No Restriction", 0)
            .add("one", "M,F,B")
            .add("two", "M,F,B");
    }
    void init() {
        m_env.clearSettings();
        SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", m_env.filePath("kudora"));
    }

    // Sets drop duplicates, so a set smaller than the table means that two rows share a style, a
    // name or an option.
    void theTableHoldsEachStyleOnce() {
        QSet<int> styles;
        QSet<QString> names, options;
        for (const SaverStyleDescription &style : SaverStyles()) {
            styles << int(style.style);
            names << style.nameText();
            options << QString::fromLatin1(style.option.objectName);
        }
        QCOMPARE(styles.size(), SaverStyles().size());
        QCOMPARE(names.size(), SaverStyles().size());
        QCOMPARE(options.size(), SaverStyles().size());
        // The default has to have a row of its own; if the lookup answered with another row, the
        // styles would differ.
        QCOMPARE(SaverStyleDescription::Of(kDefaultSaverStyle).style, kDefaultSaverStyle);
    }

    void storedAndReadByItsName_data() { everyRow(); }
    // The way out goes through the session and the way back through LoadSaverSettings(). The name
    // in the store is checked between the two, so an error made alike in both directions does not
    // cancel out.
    void storedAndReadByItsName() {
        QFETCH(int, row);
        const SaverStyleDescription &style = styleOfRow(row);
        QCOMPARE(SaverStyleText(style.style), style.nameText());
        {
            // This session lives only in this block, so what is read back below comes from the
            // store and not from its memory.
            Saver s;
            s.session.settings().SaverType = style.style;
            QVERIFY(s.session.StoreSettings("No Restriction"));
        }
        QCOMPARE(stored("SaverType"), style.nameText());
        SaverSettings back;
        // Starts from a different style, as a load that left the field untouched would otherwise
        // pass.
        back.SaverType = anotherThan(style.style);
        RecentCompliments memory;
        LoadSaverSettings(SettingsStore(), memory, back);
        QCOMPARE(back.SaverType, style.style);
    }

    void theSetupDialogShowsAndStoresIt_data() { everyRow(); }
    // The first half goes from store to dialog, the second from a click in the dialog back to the
    // store.
    void theSetupDialogShowsAndStoresIt() {
        QFETCH(int, row);
        const SaverStyleDescription &style = styleOfRow(row);
        const QString option = QString::fromLatin1(style.option.objectName);
        {
            put("SaverType", style.nameText());
            Saver s;
            SetupDialog dialog(s.session);
            QCOMPARE(selectedStyles(dialog), QStringList{option});
            auto *button = dialog.findChild<QRadioButton *>(option);
            // The texts match the table's literally because no translator is installed here. The
            // test of the translations removes its own for this reason too.
            QCOMPARE(button->text(), QString::fromLatin1(style.option.caption));
            QCOMPARE(button->toolTip(), QString::fromLatin1(style.option.tip));
        }
        // Chosen over another stored style, it is what Close stores.
        put("SaverType", SaverStyleText(anotherThan(style.style)));
        Saver s;
        SetupDialog dialog(s.session);
        // Makes sure that the option is not selected yet, so the click below has something to
        // change.
        QVERIFY(selectedStyles(dialog) != QStringList{option});
        dialog.findChild<QRadioButton *>(option)->click();
        QCOMPARE(selectedStyles(dialog), QStringList{option});
        QVERIFY(dialog.Store());
        QCOMPARE(stored("SaverType"), style.nameText());
    }

    void theCommandLinesNameIt_data() { everyRow(); }
    void theCommandLinesNameIt() {
        QFETCH(int, row);
        const SaverStyleDescription &style = styleOfRow(row);
        const QStringList help = SaverCommandLine::HelpText().split(u'\n');
        const auto typeLine = std::find_if(help.begin(), help.end(), [](const QString &line) {
            return line.trimmed().startsWith(QLatin1String("-type TYPE"));
        });
        // Checked before the iterator is used, which would otherwise point past the last line if
        // the help had no such entry.
        QVERIFY(typeLine != help.end());
        QVERIFY2(typeLine->contains(style.nameText()), qPrintable(*typeLine));

        const auto module = HostedSaverLine::Parse({"-root", "-type", style.nameText()}, "");
        QVERIFY(module && module->error.isEmpty());
        // Compared as an optional, so a line whose type was accepted but not passed on fails too.
        QCOMPARE(module->saverType, std::optional(style.style));
        // A type that is none names this one among those it takes.
        const auto wrong = HostedSaverLine::Parse({"-root", "-type", "Wobble"}, "");
        // The error text itself has to list the valid names. Checked for each row, that covers the
        // whole table.
        QVERIFY(wrong && wrong->error.contains(style.nameText()));
    }

    void theSaverWindowKeepsItsPace_data() { everyRow(); }
    // Checks both directions for each style: one with its own pace must change the timer, and one
    // without must leave it alone.
    void theSaverWindowKeepsItsPace() {
        QFETCH(int, row);
        const SaverStyleDescription &style = styleOfRow(row);
        put("SaverType", style.nameText());
        Saver s;
        SaverWindow window(s.context, s.session);
        window.Start();
        QCOMPARE(window.motion().style(), style.style);
        QCOMPARE(window.motion().keepsOwnPace(), style.keepsOwnPace);
        // A style of its own pace steps at once and then sets the interval; the others are
        // drawn at the display's frame rate, which a step leaves as it is.
        const int first = window.motionTimer().interval();
        // An interval of 1 ms stands for a step at once. The comparison with the flag also fails
        // if a style at the frame rate starts with it.
        QCOMPARE(first == 1, style.keepsOwnPace);
        // One tick's worth of time. A style with its own pace sets its real interval in this step,
        // so the value has to differ from the 1 ms before.
        window.Advance(SaverMotion::kTickMs);
        QCOMPARE(window.motionTimer().interval() != first, style.keepsOwnPace);
        window.Terminate();
    }

    // XScreenSaver's settings offer every style by its name, in the table's order.
    void theXScreenSaverEntryListsTheSameStyles() {
        // The lists are compared in order, so moving a row in the table calls for the same move in
        // the XML file. The file is read from the source tree.
        QStringList expected;
        for (const SaverStyleDescription &style : SaverStyles())
            expected << QStringLiteral("--type ") + style.nameText();
        QCOMPARE(moduleTypes(
                     QStringLiteral(KUDORA_SOURCE_DIR "/packaging/xscreensaver/kudora-saver.xml")),
                 expected);
    }

    // The options' texts are translated as the dialog's own.
    void theOptionsSpeakTheUsersLanguage() {
        const QStringList folders = TranslationFolders(KUDORA_TEST_BIN_DIR, "/nonexistent");
        QVERIFY(InstallTranslations("de", folders));
        Saver s;
        // Built while the German translators are installed, as the dialog takes its texts at this
        // point.
        SetupDialog dialog(s.session);
        // Removed before the checks, because a failing QVERIFY returns at once and would leave the
        // later tests in German. findChildren() returns a list of its own, so deleting inside the
        // loop does not disturb it.
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        for (const SaverStyleDescription &style : SaverStyles()) {
            const auto *button = dialog.findChild<QRadioButton *>(style.option.objectName);
            // Only a difference from the English text is asked for, so translators may reword
            // freely. A translation identical to the English would fail.
            QVERIFY2(button->text() != QString::fromLatin1(style.option.caption),
                     qPrintable(button->text()));
            QVERIFY2(button->toolTip() != QString::fromLatin1(style.option.tip),
                     qPrintable(button->toolTip()));
        }
    }
};

QTEST_MAIN(TestSaverStyles)
#include "test_saver_styles.moc"
