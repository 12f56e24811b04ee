// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/NumberText.h"
#include "saver/logic/HostedSaverLine.h"
#include "saver/logic/SaverCore.h"
#include "saver/logic/SaverServices.h"
#include "saver/logic/SetupRules.h"
#include "saver/ui/SaverProgram.h"
#include "saver/ui/SaverWindow.h"
#include "saver/ui/SetupChoosers.h"
#include "saver/ui/SetupDialog.h"
#include "support/FixtureDatabase.h"
#include "support/MessageBoxAnswer.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kudora;

namespace {

// Stands in for the colour and font dialogs, so a test can decide the answer without a window
// opening. A fresh object has no answers, and an empty answer is what the dialog gets when the
// user cancels.
class ScriptedChoosers : public SetupChoosers {
public:
    // An answer stays in place after it is given, so several clicks get the same one until the
    // test sets another.
    std::optional<QColor> color;
    std::optional<QFont> font;
    // The start values in the order of the calls: last() belongs to the latest opening, and size()
    // tells how often a chooser was opened.
    QList<QColor> colorStarts;
    QList<QFont> fontStarts;
    std::optional<QColor> ChooseColor(QWidget *, const QColor &start) override {
        // Noted before the answer is looked at, so a cancelled opening is counted as well.
        colorStarts << start;
        return color;
    }
    std::optional<QFont> ChooseFont(QWidget *, const QFont &start) override {
        fontStarts << start;
        return font;
    }
};

} // namespace

// The tests drive the dialog through its widgets' object names and then look at the settings
// store, the signals or the accessibility interfaces. The store is shared by all rows, which is
// why init() empties it before each one. Settings a test wants loaded have to be put() before the
// dialog is built. m_env is the first member, so it exists before the others and outlives them.
class TestSetupDialog : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Holds the fixture database. It is filled once in initTestCase(), and init() points AppPath
    // at it again for each row.
    QString m_folder;
    ScriptedChoosers m_choosers;

    // The dialog alone, with no program around it: Preview and Close can be seen here through the
    // dialog's signals, and no saver window follows. The members are built from top to bottom and
    // destroyed in reverse, so the dialog goes before the session it was given, and the session
    // before its context.
    struct Setup {
        SaverServices context;
        SaverCore session{context, SaverCore::Speaking::Never};
        std::unique_ptr<SetupDialog> dialog;
        explicit Setup(SetupChoosers *choosers) {
            dialog = std::make_unique<SetupDialog>(session, choosers);
        }
        // Looks through all descendants by object name and returns nullptr when none has both the
        // name and the type. T may be a base class, so QAbstractButton finds a swatch without
        // naming its own class.
        template <typename T> T *get(const char *name) const {
            return dialog->findChild<T *>(name);
        }
    };
    // The dialog as "/c" shows it, with the saver its Preview runs.
    struct Program {
        SaverServices context;
        SaverProgram program;
        // Borrowed from the program and not deleted here; it is fetched only after ShowSetup() has
        // run.
        SetupDialog *dialog;
        explicit Program(SetupChoosers *choosers)
            : program(context, SaverCore::Speaking::Never, choosers) {
            program.ShowSetup();
            dialog = program.setup();
        }
        template <typename T> T *get(const char *name) const {
            return dialog->findChild<T *>(name);
        }
    };
    // Writes the raw text past the dialog, so a test can store values the dialog's own boxes would
    // correct, such as 900 minutes.
    void put(const QString &key, const QString &value) {
        SettingsStore().WriteSetting("Kudorix", "Saver", key, value);
    }
    QString stored(const QString &key) {
        // The fallback is a text no setting uses, which tells a key that was not written from one
        // stored as an empty text.
        return SettingsStore().ReadSetting("Kudorix", "Saver", key, "<missing>");
    }
    // Keys reach only the active window.
    static bool showActive(QWidget *dialog) {
        dialog->show();
        // show() returns before the window system has activated the window. This waits for it and
        // gives false on a timeout, so callers put the result into QVERIFY.
        return QTest::qWaitForWindowActive(dialog);
    }
    static QString focused() {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("<none>");
    }
    // The caption text a control's Alt+letter comes from.
    static QString captionOf(QWidget *w) {
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        // Covers push buttons, tool buttons, check boxes and radio buttons, which all derive from
        // QAbstractButton.
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button->text();
        if (auto *group = qobject_cast<QGroupBox *>(w))
            return group->title();
        // An empty caption gives an empty key sequence, so such a widget is not counted as the
        // owner of a letter.
        return {};
    }

private slots:
    // Qt Test runs this once, before the first test. The folder has to exist before the database
    // file is created in it.
    void initTestCase() {
        m_folder = m_env.filePath("kudora");
        QDir().mkpath(m_folder);
        // The three types here are the three entries loadRules() counts in the type list, so
        // adding one means changing that number too.
        test::FixtureDatabase(m_folder + "/comps.va")
            .createSchema()
            .addType("No Restriction", 0)
            .addType("Kindness", 3)
            .addType("Mother's Day", 7)
            .add("one", "M,F,B")
            .add("two", "M,F,B");
    }
    // Qt Test runs this before each test and before each data row. The settings are cleared first,
    // because AppPath lives in the same store and would be lost if it were written earlier.
    void init() {
        m_env.clearSettings();
        m_choosers = ScriptedChoosers();
        SettingsStore().WriteSetting("Kudorix", "Startup", "AppPath", m_folder);
    }

    // A number above the maximum becomes the maximum, and an empty text or zero becomes 1. Text
    // that is not a number is left as typed, and so is a number in range, together with its
    // leading blank: " 19" stays " 19".
    void numberRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("kept");
        QTest::newRow("500 minutes") << "500" << 480 << "480";
        QTest::newRow("cleared") << "" << 480 << "1";
        QTest::newRow("zero") << "0" << 480 << "1";
        QTest::newRow("12abc stays") << "12abc" << 480 << "12abc";
        QTest::newRow("speed 100") << "100" << 99 << "99";
        QTest::newRow("speed with blank") << " 19" << 99 << " 19";
    }
    void numberRules() {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        QFETCH(QString, kept);
        QCOMPARE(ClampNumberText(text, maximum), kept);
    }

    // A step that changes the number writes it with a leading blank, so 20 down gives " 19". At
    // the ends, 1 and 99, the text comes back as it was, without a blank. The blank form is
    // accepted as input again, so repeated steps work.
    void speedArrows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("result");
        QTest::newRow("20 down") << "20" << -1 << " 19";
        QTest::newRow("20 up") << "20" << 1 << " 21";
        QTest::newRow("99 up stays") << "99" << 1 << "99";
        QTest::newRow("1 down stays") << "1" << -1 << "1";
        QTest::newRow("blank form up") << " 19" << 1 << " 20";
    }
    void speedArrows() {
        QFETCH(QString, text);
        QFETCH(int, delta);
        QFETCH(QString, result);
        QCOMPARE(SetupRules::StepSpeed(text, delta), result);
    }

    // At most six significant digits and no trailing zeros: 12 gives "12", and 10.123456 is
    // rounded to "10.1235".
    void fontSizes() {
        QCOMPARE(SetupRules::FontSizeText(12), QStringLiteral("12"));
        QCOMPARE(SetupRules::FontSizeText(9.75), QStringLiteral("9.75"));
        QCOMPARE(SetupRules::FontSizeText(10.123456), QStringLiteral("10.1235"));
    }

    // There are three outcomes: no value for a line that is not meant for the module, a value with
    // an error text, and a value with a window. "module" is whether a value comes back at all. In
    // rows with an error the window column is a filler that is not compared.
    void moduleCommandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("env");
        QTest::addColumn<bool>("module");
        QTest::addColumn<quint64>("window");
        QTest::addColumn<bool>("error");
        QTest::newRow("/s is no module line")
            << QStringList{"/s"} << "" << false << quint64(0) << false;
        QTest::newRow("-s is no module line")
            << QStringList{"-s"} << "" << false << quint64(0) << false;
        QTest::newRow("-root") << QStringList{"-root"} << "" << true << quint64(0) << false;
        // A root line without an id of its own takes the window from the environment text, here
        // written in hex.
        QTest::newRow("-root with the environment's window")
            << QStringList{"-root"} << "0x2a00007" << true << quint64(0x2a00007) << false;
        QTest::newRow("-window-id decimal")
            << QStringList{"-window-id", "1234"} << "" << true << quint64(1234) << false;
        // The 0x prefix decides the base: 0x4e2 is 1250, a different window from the decimal 1234
        // of the row above.
        QTest::newRow("-window-id hex")
            << QStringList{"-window-id", "0x4e2"} << "" << true << quint64(0x4e2) << false;
        // An id that cannot be read does not turn the line into a foreign one: it is still a
        // module line, but one with an error.
        QTest::newRow("bad id") << QStringList{"-window-id", "zz"} << "" << true << quint64(0)
                                << true;
        // The option is valid in itself. The error comes from the line naming neither the root
        // window nor an id.
        QTest::newRow("options without a window")
            << QStringList{"-speed", "5"} << "" << true << quint64(0) << true;
        QTest::newRow("unknown option")
            << QStringList{"-root", "-frob"} << "" << true << quint64(0) << true;
        // As XScreenSaver 6 writes them.
        QTest::newRow("--root") << QStringList{"--root"} << "" << true << quint64(0) << false;
        QTest::newRow("--root with the environment's window")
            << QStringList{"--root"} << "0x2a00007" << true << quint64(0x2a00007) << false;
        // The root option and an explicit id may stand together, and then the id is the window
        // that counts.
        QTest::newRow("-root --window-id hex, the preview's line")
            << QStringList{"-root", "--window-id", "0x4e2"} << "" << true << quint64(0x4e2)
            << false;
        QTest::newRow("--window-id decimal")
            << QStringList{"--window-id", "1234"} << "" << true << quint64(1234) << false;
        QTest::newRow("two-dash options without a window")
            << QStringList{"--speed", "5"} << "" << true << quint64(0) << true;
        QTest::newRow("two dashes of an unknown option")
            << QStringList{"--root", "--frob"} << "" << true << quint64(0) << true;
        // Unlike an unknown option after --root, this gives no value at all, and so no error text
        // either.
        QTest::newRow("three dashes are no spelling")
            << QStringList{"---root"} << "" << false << quint64(0) << false;
    }
    void moduleCommandLine() {
        QFETCH(QStringList, args);
        QFETCH(QString, env);
        QFETCH(bool, module);
        QFETCH(quint64, window);
        QFETCH(bool, error);
        const auto line = HostedSaverLine::Parse(args, env);
        QCOMPARE(line.has_value(), module);
        // Nothing more can be checked without a value. The comparison above has already ended the
        // test if has_value() was wrong, so the accesses below do not meet an empty optional.
        if (!module)
            return;
        QCOMPARE(!line->error.isEmpty(), error);
        if (!error)
            QCOMPARE(line->window, window);
    }

    // The command line is laid over existing settings: the options it names replace their fields,
    // and a field it does not name keeps its value.
    void moduleOptionsOverTheSettings() {
        const auto line =
            HostedSaverLine::Parse({"-root", "-type", "Scroll", "-speed", "40", "-random-colors",
                                    "-sex", "F", "-minutes", "3", "-no-voice"},
                                   "");
        QVERIFY(line && line->error.isEmpty());
        SaverSettings settings;
        // Set to true beforehand, so that the check further down shows -no-voice switching it off
        // and not merely a default of false.
        settings.UseVoice = true;
        line->Apply(settings);
        QCOMPARE(settings.SaverType, SaverStyle::Scroll);
        QCOMPARE(settings.Speed, 40.0);
        QVERIFY(settings.RandomColors);
        QCOMPARE(settings.Sex, Gender::Female);
        QCOMPARE(settings.Minutes, 3.0);
        QVERIFY(!settings.UseVoice);
        QCOMPARE(settings.Restriction, QStringLiteral("No Restriction")); // untouched
    }

    // Each option with two dashes does what it does with one.
    void twoDashesNameTheSameOption_data() {
        // The option name is the first entry of each row and its value, if it takes one, the
        // second. The test relies on this when it adds the dash.
        QTest::addColumn<QStringList>("options");
        QTest::newRow("-type") << QStringList{"-type", "Appear"};
        QTest::newRow("-speed") << QStringList{"-speed", "40"};
        QTest::newRow("-minutes") << QStringList{"-minutes", "3"};
        QTest::newRow("-sex") << QStringList{"-sex", "F"};
        QTest::newRow("-random-colors") << QStringList{"-random-colors"};
        QTest::newRow("-no-random-colors") << QStringList{"-no-random-colors"};
        QTest::newRow("-voice") << QStringList{"-voice"};
        QTest::newRow("-no-voice") << QStringList{"-no-voice"};
    }
    void twoDashesNameTheSameOption() {
        QFETCH(QStringList, options);
        // What a line overrides, or its error.
        auto overrides = [](const QStringList &line) {
            const auto parsed = HostedSaverLine::Parse(line, "");
            // A line that gives no value and one with an error both start with "error"; in the
            // first case the second entry is empty.
            if (!parsed || !parsed->error.isEmpty())
                return QStringList{"error", parsed ? parsed->error : QString()};
            QStringList set;
            if (parsed->saverType)
                set << "type " + SaverStyleText(*parsed->saverType);
            if (parsed->speed)
                set << "speed " + QString::number(*parsed->speed);
            if (parsed->minutes)
                set << "minutes " + QString::number(*parsed->minutes);
            if (parsed->sex)
                set << "sex " + QString::number(int(*parsed->sex));
            // The test is whether the option was named, not whether it is on: -no-random-colors
            // gives "colours 0", while a line without the option adds nothing.
            if (parsed->randomColors)
                set << "colours " + QString::number(*parsed->randomColors);
            if (parsed->useVoice)
                set << "voice " + QString::number(*parsed->useVoice);
            return set;
        };
        QStringList twoDashes = options;
        // Only the name gets the second dash: {"-speed", "40"} becomes {"--speed", "40"}.
        twoDashes.first().prepend(u'-');
        const QStringList one = overrides(QStringList{"-root"} + options);
        // A row names one option, so exactly one field may be set. An option that also touched
        // another field would fail here.
        QCOMPARE(one.size(), 1);
        QVERIFY2(!one.first().startsWith("error"), qPrintable(one.join(u' ')));
        QCOMPARE(overrides(QStringList{"--root"} + twoDashes), one);
        // The same options before --root instead of after it: their order must not matter.
        QCOMPARE(overrides(twoDashes + QStringList{"--root"}), one);
    }

    void loadRules() {
        // On top is stored as "1", so "True" leaves the box unticked, although other settings such
        // as RandomColors do use "True".
        put("OnTop", "True");
        // Names the program does not know fall back to a default: an unknown motion to Bounce, an
        // unknown gender to both.
        put("SaverType", "Wobble");
        put("Sex", "X");
        // The leading blank is what the speed arrows put into the box. Loading reads the number,
        // and the box shows "35" without it.
        put("Speed", " 35");
        put("Restriction", "Mother's Day");
        // Above the limit, so the box shows 480: the minutes rule applies to loaded values as well
        // as to typed ones.
        put("Minutes", "900");
        put("RandomColors", "True");
        // Colours are stored as a decimal number with red in the lowest byte. 0x0000FF is
        // therefore red, and the sample shows QColor(255, 0, 0).
        put("BackColor", QString::number(0x0000FF));
        put("FontName", "DejaVu Serif");
        put("FontSize", "14");
        Setup s(&m_choosers);
        QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Kudora Saver Setup"));
        QVERIFY(!s.get<QCheckBox>("chkTransparent")->isChecked());
        QVERIFY(s.get<QRadioButton>("OptBounce")->isChecked());
        QVERIFY(s.get<QRadioButton>("optBoth")->isChecked());
        QCOMPARE(s.get<QLineEdit>("txtSpeed")->text(), QStringLiteral("35"));
        QCOMPARE(s.get<QComboBox>("DBCombo1")->currentText(), QStringLiteral("Mother's Day"));
        // The stored type is one of the three in the database, so it is selected and not added a
        // second time.
        QCOMPARE(s.get<QComboBox>("DBCombo1")->count(), 3);
        QCOMPARE(s.get<QLineEdit>("txtMinutes")->text(), QStringLiteral("480"));
        QVERIFY(s.get<QCheckBox>("chkRandomColor")->isChecked());
        QLabel *sample = s.get<QLabel>("lblSample");
        QCOMPARE(sample->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(sample->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(sample->font().pointSizeF(), 14.0);
        QVERIFY(!s.get<QComboBox>("cboVoice")->isEnabled()); // no voices here
    }

    void onlyOneTicksOnTop() {
        put("OnTop", "1");
        Setup s(&m_choosers);
        QVERIFY(s.get<QCheckBox>("chkTransparent")->isChecked());
    }

    // The boxes correct their text as soon as it changes, not when the dialog closes: "150" is
    // already "99" when setText() returns. The arrows' " 19" is in range and passes the same rule
    // unchanged.
    void arrowsAndChangeRules() {
        Setup s(&m_choosers);
        QLineEdit *speed = s.get<QLineEdit>("txtSpeed");
        // Nothing was stored for this test, so 20 is the default speed.
        QCOMPARE(speed->text(), QStringLiteral("20"));
        s.get<QToolButton>("UpDown1Down")->click();
        QCOMPARE(speed->text(), QStringLiteral(" 19"));
        speed->setText("150");
        QCOMPARE(speed->text(), QStringLiteral("99"));
        s.dialog->SpeedUp();
        QCOMPARE(speed->text(), QStringLiteral("99"));
        speed->setText("1");
        s.dialog->SpeedDown();
        QCOMPARE(speed->text(), QStringLiteral("1"));
        QLineEdit *minutes = s.get<QLineEdit>("txtMinutes");
        minutes->setText("500");
        QCOMPARE(minutes->text(), QStringLiteral("480"));
        minutes->setText("");
        QCOMPARE(minutes->text(), QStringLiteral("1"));
        minutes->setText("12abc");
        QCOMPARE(minutes->text(), QStringLiteral("12abc"));
    }

    void theNumberBoxesStoreWhatTheSaverReads_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("speed") << "txtSpeed"
                               << "55"
                               << "55";
        QTest::newRow("speed from the arrows") << "txtSpeed"
                                               << " 19"
                                               << "19";
        // Text with a number in front is not read as that number: the speed is stored as 20, the
        // default, and not as 12.
        QTest::newRow("speed number and text") << "txtSpeed"
                                               << "12abc"
                                               << "20";
        QTest::newRow("minutes fraction") << "txtMinutes"
                                          << "2.5"
                                          << "2.5";
        // For the minutes the same text is stored as 1.
        QTest::newRow("minutes number and text: every minute") << "txtMinutes"
                                                               << "12abc"
                                                               << "1";
    }
    void theNumberBoxesStoreWhatTheSaverReads() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Setup s(&m_choosers);
        QLineEdit *edit = s.get<QLineEdit>(qPrintable(box));
        edit->setText(typed);
        QCOMPARE(edit->text(), typed); // the box keeps what was typed
        s.dialog->Store();
        // The column variable "stored" hides the method of the same name, so the call needs
        // this->.
        QCOMPARE(this->stored(box == "txtSpeed" ? "Speed" : "Minutes"), stored);
    }

    void coloursAndFont() {
        Setup s(&m_choosers);
        QLabel *sample = s.get<QLabel>("lblSample");
        const QColor before = sample->palette().color(QPalette::Window);
        // Without an answer the click must leave the sample as it was.
        m_choosers.color = std::nullopt; // cancelled
        QTest::mouseClick(s.get<QAbstractButton>("lblBackColor"), Qt::LeftButton);
        QCOMPARE(sample->palette().color(QPalette::Window), before);

        m_choosers.color = QColor(10, 20, 30);
        QTest::mouseClick(s.get<QAbstractButton>("lblBackColor"), Qt::LeftButton);
        QCOMPARE(sample->palette().color(QPalette::Window), QColor(10, 20, 30));
        // The new background shows in two places, the sample label and the swatch itself.
        QCOMPARE(s.get<QAbstractButton>("lblBackColor")->palette().color(QPalette::Window),
                 QColor(10, 20, 30));
        m_choosers.color = QColor(200, 100, 0);
        QTest::mouseClick(s.get<QAbstractButton>("lblForeColor"), Qt::LeftButton);
        QCOMPARE(sample->palette().color(QPalette::WindowText), QColor(200, 100, 0));
        // Each dialog starts from the colour last chosen in either swatch.
        QCOMPARE(m_choosers.colorStarts.last(), QColor(10, 20, 30));

        QFont chosen("DejaVu Sans Mono");
        chosen.setPointSizeF(20);
        chosen.setItalic(true);
        m_choosers.font = chosen;
        s.get<QPushButton>("btnFont")->click();
        QCOMPARE(sample->font().family(), QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(sample->font().italic());
        // Not preset from the sample: each dialog starts from a plain font.
        QCOMPARE(m_choosers.fontStarts.last(), QFont());
        s.get<QPushButton>("btnFont")->click(); // the sample now shows the font just chosen
        QCOMPARE(m_choosers.fontStarts.last(), QFont());

        s.dialog->Store();
        // Red is the lowest byte, so QColor(10, 20, 30) is stored as 0x1E140A, blue 1E, green 14,
        // red 0A, written in decimal as 1971210. The foreground QColor(200, 100, 0) becomes
        // 0x0064C8 in the same way.
        QCOMPARE(stored("BackColor"), QString::number(0x1E140A));
        QCOMPARE(stored("ForeColor"), QString::number(0x0064C8));
        QCOMPARE(stored("FontName"), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(stored("FontSize"), QStringLiteral("20"));
        QCOMPARE(stored("FontItalic"), QStringLiteral("True"));
    }

    // Close writes the whole set of keys, including those the user did not touch, such as TimerOn
    // and CurrentVoice.
    void closeStoresAllSixteenKeys() {
        Setup s(&m_choosers);
        QSignalSpy finished(s.dialog.get(), &SetupDialog::finished);
        s.get<QRadioButton>("OptAppear")->click();
        s.get<QRadioButton>("optFemale")->click();
        s.get<QComboBox>("DBCombo1")->setCurrentText("Kindness");
        s.get<QCheckBox>("chkTransparent")->setChecked(true);
        s.get<QPushButton>("Command1")->click();
        QCOMPARE(finished.count(), 1);
        // Opens the user's settings through QSettings directly, because the count needs a list of
        // keys. AppPath is in another group and is not counted. A setting added to or dropped from
        // the dialog's store changes the 16.
        QSettings file(QSettings::NativeFormat, QSettings::UserScope, "Kudorix", "Kudorix");
        file.beginGroup("Saver");
        QCOMPARE(file.childKeys().size(), 16);
        QCOMPARE(stored("SaverType"), QStringLiteral("Appear"));
        QCOMPARE(stored("Sex"), QStringLiteral("F"));
        QCOMPARE(stored("Restriction"), QStringLiteral("Kindness"));
        QCOMPARE(stored("OnTop"), QStringLiteral("1"));
        QCOMPARE(stored("TimerOn"), QStringLiteral("True"));
        QCOMPARE(stored("CurrentVoice"), QStringLiteral("6")); // no voices: kept
    }

    void escapeIsCloseAndTheTitleBarStoresNothing() {
        Setup s(&m_choosers);
        QSignalSpy finished(s.dialog.get(), &SetupDialog::finished);
        s.dialog->show();
        // Closing the window, as the title bar does, neither stores nor reports that the dialog
        // has finished. The missing Speed key proves it, and it has to be checked before Escape
        // writes that key.
        s.dialog->close();
        QCOMPARE(stored("Speed"), QStringLiteral("<missing>"));
        QCOMPARE(finished.count(), 0);
        s.dialog->show();
        // Escape acts like the Close button: it stores the settings and reports the end once.
        QTest::keyClick(s.dialog.get(), Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(stored("Speed"), QStringLiteral("20"));
    }

    // Something in the settings file's place: the button's store fails, the dialog says so,
    // naming the file, and the button still does what it does.
    void aStoreThatCannotBeWrittenIsReported_data() {
        QTest::addColumn<QString>("press");
        QTest::newRow("Close") << "Command1";
        QTest::newRow("Preview") << "Command2";
        QTest::newRow("Esc") << "Escape";
    }
    void aStoreThatCannotBeWrittenIsReported() {
        QFETCH(QString, press);
        Setup s(&m_choosers);
        QSignalSpy finished(s.dialog.get(), &SetupDialog::finished);
        QSignalSpy previews(s.dialog.get(), &SetupDialog::previewRequested);
        QVERIFY(showActive(s.dialog.get()));
        // Puts a folder where the settings file belongs, so that writing the file fails. The
        // destructor takes it away again even when a failed check leaves the test early; otherwise
        // the rows after this one could not store their settings.
        struct FolderInTheWay {
            QString path = SettingsStore::Location("Kudorix");
            FolderInTheWay() {
                // init() has already written AppPath, so a file may be in this place, and mkpath()
                // cannot make a folder over a file.
                QFile::remove(path);
                QDir().mkpath(path);
            }
            ~FolderInTheWay() { QDir().rmdir(path); }
        } inTheWay;
        QVERIFY(QFileInfo(inTheWay.path).isDir());
        test::BoxSeen seen;
        // Has to be armed before the press, because the message box opens and is answered while
        // the press is still being handled.
        test::AnswerNextBox(&seen);
        if (press == "Escape")
            QTest::keyClick(s.dialog.get(), Qt::Key_Escape);
        else
            s.get<QPushButton>(press.toLatin1().constData())->click();
        QVERIFY(seen.seen);
        // The box shows the path as the platform writes it, so the expected path is converted the
        // same way.
        QVERIFY2(seen.text.contains(QDir::toNativeSeparators(inTheWay.path)),
                 qPrintable(seen.text));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The failure does not change what the button does: Preview still asks for the preview and
        // keeps the dialog going, while Close and Escape still finish it.
        QCOMPARE(finished.count(), press == "Command2" ? 0 : 1);
        QCOMPARE(previews.count(), press == "Command2" ? 1 : 0);
    }

    // The saver draws name, size, bold and italic only: its font dialog offers nothing else.
    void theFontDialogOffersNoEffects() {
        // Uses the real choosers and not the scripted ones, since the font dialog itself is what
        // is tested here.
        DialogSetupChoosers choosers;
        bool seen = false;
        QStringList offered;
        // ChooseFont() does not return until its dialog is closed, so the dialog is inspected from
        // a timer that fires while it is open. The function captures itself by reference in order
        // to be started again.
        std::function<void()> look = [&] {
            auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            // The timer can fire before the dialog is up; then it tries again 20 ms later.
            if (!dialog)
                return QTimer::singleShot(20, look);
            seen = true;
            for (const QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
                // Counts the boxes the user would see. Boxes that exist in the dialog but are
                // hidden do not matter.
                if (box->isVisibleTo(dialog))
                    offered << box->text();
            }
            // Closes the dialog as cancelled. This lets ChooseFont() return, and return without a
            // font, as the check below expects.
            dialog->reject();
        };
        QTimer::singleShot(0, look);
        QVERIFY(!choosers.ChooseFont(nullptr, QFont("Arial", 12)));
        QVERIFY(seen);
        QVERIFY2(offered.isEmpty(), qPrintable(offered.join(", ")));
    }

    // Covers the whole round trip: Preview stores the settings, the saver runs with them, a key
    // ends it, and the dialog returns with its text unchanged. Only Close then finishes the
    // program.
    void previewStoresRunsAndReturns() {
        Program s(&m_choosers);
        QSignalSpy finished(&s.program, &SaverProgram::finished);
        s.get<QLineEdit>("txtSpeed")->setText("55");
        s.get<QPushButton>("Command2")->click();
        QCOMPARE(stored("Speed"), QStringLiteral("55"));
        SaverWindow *saver = s.program.saver();
        QVERIFY(saver && saver->isVisible());
        // The saver moves with the speed just typed, not with the default of 20 that was loaded.
        QCOMPARE(saver->motion().step(), 55.0);
        QTest::keyClick(saver, Qt::Key_Space);
        QVERIFY(!saver->isVisible());
        QCOMPARE(finished.count(), 0); // the dialog is back, the program goes on
        QVERIFY(s.dialog->isVisible());
        QCOMPARE(s.get<QLineEdit>("txtSpeed")->text(), QStringLiteral("55"));

        // The same window again: the pointer is hidden again as well.
        s.get<QPushButton>("Command2")->click();
        // The pointer from the first preview is used again, because the program shows the same
        // window a second time.
        QVERIFY(saver->isVisible());
        QCOMPARE(saver->cursor().shape(), Qt::BlankCursor);
        QTest::keyClick(saver, Qt::Key_Space);
        QCOMPARE(saver->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(finished.count(), 0);
        s.get<QPushButton>("Command1")->click();
        QCOMPARE(finished.count(), 1);
    }

    void everyControlHasAName() {
        Setup s(&m_choosers); // no voices here: the voice list is empty, its name must not be
        QVERIFY(showActive(s.dialog.get()));
        int controls = 0;
        for (QWidget *w : s.dialog->findChildren<QWidget *>()) {
            // Leaves out what the user cannot see or focus. Disabled controls are still included,
            // so the switched-off voice list is checked too.
            if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus)
                continue;
            ++controls;
            // Trimmed, so a name made only of blanks counts as none.
            const QString name =
                QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
        }
        // These are the 16 stops of the Tab test, the four radio buttons that are not checked, and
        // the disabled voice list: 16 + 4 + 1 = 21. A new control that takes the focus raises the
        // number.
        QCOMPARE(controls, 21); // none left out
    }

    void controlsAreLabelledByTheirCaptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("background swatch") << "lblBackColor"
                                           << "Label1";
        QTest::newRow("foreground swatch") << "lblForeColor"
                                           << "Label3";
        QTest::newRow("minutes") << "txtMinutes"
                                 << "Label4";
        QTest::newRow("voices") << "cboVoice"
                                << "Label5";
        QTest::newRow("types") << "DBCombo1"
                               << "TypeLabel";
        QTest::newRow("speed") << "txtSpeed"
                               << "Label2";
    }
    void controlsAreLabelledByTheirCaptions() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        Setup s(&m_choosers);
        QAccessibleInterface *a =
            QAccessible::queryAccessibleInterface(s.get<QWidget>(qPrintable(control)));
        QAccessibleInterface *label =
            QAccessible::queryAccessibleInterface(s.get<QLabel>(qPrintable(caption)));
        bool labelled = false;
        // A control can have several relations, so all of them are searched. Comparing pointers
        // works because Qt keeps one accessible interface for each object.
        for (const auto &relation : a->relations(QAccessible::Label))
            labelled = labelled || relation.first == label;
        QVERIFY(labelled);
        // A combo box says its current entry as its name; the rest say their caption.
        if (!qobject_cast<QComboBox *>(s.get<QWidget>(qPrintable(control))))
            QCOMPARE(a->text(QAccessible::Name), label->text(QAccessible::Name));
    }

    // Tab enters a group of radio buttons at the checked one. The rows check the first, middle and
    // last button in both groups, so that the stop follows the selection and not the position.
    void tabWalksEveryControlOnceLandingOnCheckedOptions_data() {
        QTest::addColumn<QString>("saverType");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("motion");
        QTest::addColumn<QString>("gender");
        QTest::newRow("first options") << "Bounce"
                                       << "M"
                                       << "OptBounce"
                                       << "optMale";
        QTest::newRow("middle options") << "Appear"
                                        << "F"
                                        << "OptAppear"
                                        << "optFemale";
        QTest::newRow("last options") << "Scroll"
                                      << "B"
                                      << "OptScroll"
                                      << "optBoth";
    }
    void tabWalksEveryControlOnceLandingOnCheckedOptions() {
        QFETCH(QString, saverType);
        QFETCH(QString, sex);
        QFETCH(QString, motion);
        QFETCH(QString, gender);
        put("SaverType", saverType);
        put("Sex", sex);
        Setup s(&m_choosers);
        QVERIFY(showActive(s.dialog.get()));
        // The voice list is left out only because it is off without voices.
        QVERIFY(!s.get<QComboBox>("cboVoice")->isEnabled());
        // The Tab order as the user meets it. Each radio group is a single stop, so its entry
        // comes from the data row.
        const QStringList order{"chkTransparent", "lblBackColor", "lblForeColor", "btnFont",
                                "chkRandomColor", "chkVoice",     "chkTimer",     "txtMinutes",
                                motion,           gender,         "DBCombo1",     "txtSpeed",
                                "UpDown1Up",      "UpDown1Down",  "Command2",     "Command1"};
        // Starts on the last stop. The first Tab then wraps round to the first entry, and after
        // the whole list the focus is on Close again.
        s.get<QPushButton>("Command1")->setFocus();
        QStringList forward;
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << focused();
        }
        QCOMPARE(forward, order);
        QStringList backward;
        for (qsizetype i = 0; i < order.size(); ++i) {
            // The name is read before the key is pressed and is put in front, so walking backwards
            // from Close builds the list in forward order and it can be compared with the same
            // list.
            backward.prepend(focused());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        }
        QCOMPARE(backward, order);
    }

    void mnemonicsReachTheirControls_data() {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("target");
        // A group box has no focus of its own to give, so its letter leads to the option that is
        // checked. The test stores Appear and F to make these two the checked ones.
        QTest::newRow("motion frame: its checked option") << "Frame1"
                                                          << "OptAppear";
        QTest::newRow("gender frame: its checked option") << "Frame2"
                                                          << "optFemale";
        // An option carries its letter in its own text, so it is both owner and target.
        for (const char *option :
             {"OptBounce", "OptAppear", "OptScroll", "optMale", "optFemale", "optBoth"})
            QTest::newRow(option) << option << option;
        QTest::newRow("background caption") << "Label1"
                                            << "lblBackColor";
        QTest::newRow("foreground caption") << "Label3"
                                            << "lblForeColor";
        QTest::newRow("minutes caption") << "Label4"
                                         << "txtMinutes";
        QTest::newRow("voice caption") << "Label5"
                                       << "cboVoice";
        QTest::newRow("types caption") << "TypeLabel"
                                       << "DBCombo1";
        QTest::newRow("speed caption") << "Label2"
                                       << "txtSpeed";
    }
    void mnemonicsReachTheirControls() {
        QFETCH(QString, owner);
        QFETCH(QString, target);
        put("SaverType", "Appear");
        put("Sex", "F");
        Setup s(&m_choosers);
        // Reads the letter marked with "&" in the caption; without one the sequence is empty. That
        // is checked before counting, since an empty key would match every widget without a
        // letter.
        const QKeySequence key =
            QKeySequence::mnemonic(captionOf(s.get<QWidget>(qPrintable(owner))));
        QVERIFY2(!key.isEmpty(), "no Alt+letter");
        // One letter, one control, in the whole dialog.
        int owners = 0;
        for (QWidget *w : s.dialog->findChildren<QWidget *>())
            owners += QKeySequence::mnemonic(captionOf(w)) == key ? 1 : 0;
        QCOMPARE(owners, 1);

        QWidget *control = s.get<QWidget>(qPrintable(target));
        // A mnemonic does not move the focus to a disabled control, and the voice list is disabled
        // when there are no voices.
        control->setEnabled(true); // the voice list, as with voices
        QVERIFY(showActive(s.dialog.get()));
        // No row has this button as its target, so the focus must really be moved by the key and
        // cannot already be there.
        s.get<QPushButton>("Command1")->setFocus();
        QTest::keySequence(s.dialog.get(), key);
        QCOMPARE(focused(), target);
        if (auto *option = qobject_cast<QRadioButton *>(control))
            QTRY_VERIFY(option->isChecked()); // Alt+letter clicks it, a moment later
    }

    void keysOpenTheSwatches_data() {
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<int>("key");
        QTest::newRow("background, Space") << "lblBackColor" << int(Qt::Key_Space);
        // Return and Enter are different key codes, the main key and the one on the number pad,
        // and both have to open a swatch.
        QTest::newRow("background, Return") << "lblBackColor" << int(Qt::Key_Return);
        QTest::newRow("foreground, Space") << "lblForeColor" << int(Qt::Key_Space);
        QTest::newRow("foreground, Enter") << "lblForeColor" << int(Qt::Key_Enter);
    }
    void keysOpenTheSwatches() {
        QFETCH(QString, swatch);
        QFETCH(int, key);
        Setup s(&m_choosers);
        QSignalSpy finished(s.dialog.get(), &SetupDialog::finished);
        QVERIFY(showActive(s.dialog.get()));
        QWidget *button = s.get<QWidget>(qPrintable(swatch));
        button->setFocus();
        QCOMPARE(focused(), swatch);
        // Set before the key, because the chooser is asked while the key press is being handled.
        m_choosers.color = QColor(1, 2, 3);
        QTest::keyClick(button, Qt::Key(key));
        // One key press opens the chooser exactly once.
        QCOMPARE(m_choosers.colorStarts.size(), 1);
        QCOMPARE(button->palette().color(QPalette::Window), QColor(1, 2, 3));
        QCOMPARE(finished.count(), 0); // Enter on a swatch is no "Close"
    }

    // The arrow keys in the box follow the same rules as the arrow buttons, including the leading
    // blank and the limits 1 and 99.
    void upAndDownStepTheSpeed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::newRow("20 up") << "20" << int(Qt::Key_Up) << " 21";
        QTest::newRow("20 down") << "20" << int(Qt::Key_Down) << " 19";
        QTest::newRow("99 up stays") << "99" << int(Qt::Key_Up) << "99";
        QTest::newRow("1 down stays") << "1" << int(Qt::Key_Down) << "1";
    }
    void upAndDownStepTheSpeed() {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, result);
        Setup s(&m_choosers);
        QLineEdit *speed = s.get<QLineEdit>("txtSpeed");
        speed->setText(text);
        // The key is sent straight to the box, so the dialog does not have to be shown or active.
        QTest::keyClick(speed, Qt::Key(key));
        QCOMPARE(speed->text(), result);
    }

    void aStoredTypeTheListLacksIsKept_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Close") << "Command1";
        QTest::newRow("Preview") << "Command2";
    }
    void aStoredTypeTheListLacksIsKept() {
        // Renamed in the database since, or the database unreadable now.
        QFETCH(QString, button);
        // None of the three types in the fixture database has this name. The list has to show it
        // all the same, because storing writes back what is selected there and the user's choice
        // would otherwise be lost.
        put("Restriction", "Birthdays");
        // The whole program and not just the dialog, so the Preview row really goes through a
        // saver run.
        Program s(&m_choosers);
        QComboBox *types = s.get<QComboBox>("DBCombo1");
        QCOMPARE(types->currentText(), QStringLiteral("Birthdays"));
        s.get<QPushButton>(qPrintable(button))->click();
        QCOMPARE(stored("Restriction"), QStringLiteral("Birthdays"));
        // If a saver window was made, a key ends it before the program is destroyed.
        if (SaverWindow *saver = s.program.saver())
            QTest::keyClick(saver, Qt::Key_Space);
    }
};

// Makes the main function: it creates the QApplication the widgets need, then the test object, and
// runs its private slots. The moc include below is needed because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_MAIN(TestSetupDialog)
#include "test_setup_dialog.moc"
