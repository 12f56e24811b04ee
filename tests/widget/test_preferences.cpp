// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KudoraVersion.h"
#include "base/NumberText.h"
#include "kudorix/ui/AboutBox.h"
#include "kudorix/ui/MainForm.h"
#include "kudorix/ui/PreferencesDialog.h"
#include "kudorix/ui/TrayController.h"
#include "platform/SessionAutostart.h"
#include "platform/TrayHost.h"
#include "speech/Speech.h"
#include "store/SettingsStore.h"
#include "support/ProgramUnderTest.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using namespace kudora;

namespace {

// Hands back a chosen font, or a cancel, without a dialog.
class ScriptedFonts : public FontChooser {
public:
    // The answer the next Choose gives, where an empty value stands for a cancelled dialog. It is
    // not used up by a call, so it keeps giving the same answer until a test sets another.
    std::optional<FontChoice> next;
    // The font the dialog passed in as its starting point. Choose records it before returning, so
    // it is up to date even when the answer is a cancel.
    FontChoice lastOffered;
    int calls = 0;
    std::optional<FontChoice> Choose(QWidget *, const FontChoice &last) override {
        ++calls;
        lastOffered = last;
        return next;
    }
};

// The argument an Exec line's first word stands for, by the Desktop Entry rules: the value's
// string escapes first, then the quoting.
QString execProgram(const QString &entry) {
    // Stays empty when the entry has no Exec line, and the result is then empty too. The loop does
    // not stop at a match, so the last Exec line counts.
    QString value;
    for (const QString &line : entry.split(u'\n')) {
        if (line.startsWith("Exec="))
            value = line.mid(5);
    }
    // First pass: the escapes that hold for any string value in the file. It must finish before
    // quotes are looked at, because a backslash meant for the quoting is itself escaped here: four
    // in the file become two, and the second pass makes those two one.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is copied as it stands.
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar c = value[++i];
            unescaped += c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c;
        } else {
            unescaped += value[i];
        }
    }
    // Second pass: splits off the first argument and takes away its quoting.
    QString arg;
    bool quoted = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        // The quote marks only switch the state and are not copied. An escaped quote does not get
        // here, since the branch below has already stepped over it.
        if (c == u'"') {
            quoted = !quoted;
        } else if (quoted && c == u'\\' && i + 1 < unescaped.size()) {
            arg += unescaped[++i];
        } else if (!quoted && c == u' ') {
            // An unquoted blank ends the argument; inside quotes a blank falls through to the last
            // branch and is kept.
            break;
        } else if (c == u'%' && i + 1 < unescaped.size() && unescaped[i + 1] == u'%') {
            // A doubled percent sign stands for one, inside quotes or out: 100%%u reads as 100%u.
            // A single one is copied unchanged, so an entry that forgot the doubling has to be
            // caught by other means, as execQuoting does.
            arg += u'%';
            ++i;
        } else {
            arg += c;
        }
    }
    return arg;
}

} // namespace

// Drives the preferences dialog through a real main form, with the font dialog, the tray host and
// the autostart folder replaced by ones the tests control. Each test builds its own form with
// makeForm and finds the widgets by object name. Two habits of the dialog shape the tests:
// accept() leaves the same dialog in use, while reject() discards it, after which preferences()
// hands out a new one loaded from the settings.
class TestPreferences : public QObject {
    Q_OBJECT
    FixedTrayHost m_trayHost{true};
    test::TestEnvironment m_env;
    ScriptedFonts m_fonts;
    // Owned here because the form's options carry only a raw pointer to it. Each makeForm call
    // replaces it, so a test should have just one form at a time.
    std::unique_ptr<XdgSessionAutostart> m_autostart;

    // The default engine, "none", gives a form without voices, so most tests do not depend on a
    // speech service. Tests about voices pass an empty name and skip themselves when too few
    // voices turn up.
    test::ProgramUnderTest makeForm(const QString &speech = "none", bool waitForSpeech = true) {
        m_autostart = std::make_unique<XdgSessionAutostart>(m_env.filePath("autostart"));
        KudorixOptions options = test::ProgramUnderTest::Options();
        options.programDir = "/opt/kudora";
        // The blank in this path matters: autostartEntry checks that it comes through the quoting
        // of the Exec line.
        options.programPath = "/opt/My Programs/kudorix";
        options.speechEngine = speech;
        options.autostart = m_autostart.get();
        options.fonts = &m_fonts;
        options.trayHost = &m_trayHost;
        test::ProgramUnderTest form(options);
        // Waiting by default means that tests see the voice list in its final state. Only the test
        // of the late answer turns this off.
        if (waitForSpeech)
            form.core().speech().WaitUntilStarted();
        return form;
    }
    static QLineEdit *minutes(PreferencesDialog *d) { return d->findChild<QLineEdit *>("txtTime"); }
    static QCheckBox *check(PreferencesDialog *d, const char *name) {
        return d->findChild<QCheckBox *>(name);
    }

private slots:
    // Qt Test runs this before each test function and each data row. With the stored settings
    // cleared, a new form starts from the defaults, such as the 10 minutes
    // cancelDiscardsEverything expects. The font chooser is reset by assignment, so its address
    // stays the same.
    void init() {
        m_env.clearSettings();
        m_fonts = ScriptedFonts();
    }

    // "shown" is the text straight after typing, "stored" the setting after "&Ok". They differ
    // where the text is left alone but only its number counts: "12abc" stays on show and stores
    // 12.
    void minutesRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // The range is 1 to 480. A value outside it is replaced in the box by the nearer limit, so
        // 0 becomes 1 and 481 becomes 480.
        QTest::newRow("zero") << "0"
                              << "1"
                              << "1";
        QTest::newRow("481") << "481"
                             << "480"
                             << "480";
        QTest::newRow("5000") << "5000"
                              << "480"
                              << "480";
        // Text without a leading number ends up at the lower limit.
        QTest::newRow("no number") << "abc"
                                   << "1"
                                   << "1";
        QTest::newRow("number then letters") << "12abc"
                                             << "12abc"
                                             << "12";
        QTest::newRow("fraction") << "2.5"
                                  << "2.5"
                                  << "2.5";
        QTest::newRow("blank first") << " 7"
                                     << " 7"
                                     << "7";
    }
    void minutesRule() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        auto form = makeForm();
        PreferencesDialog *dialog = form->preferences();
        // setText emits textChanged but not textEdited, so a correction tied to the latter would
        // not run here. The next check comes before the click, which shows that the box is
        // corrected while typing and not only on "&Ok".
        minutes(dialog)->setText(typed);
        QCOMPARE(minutes(dialog)->text(), shown);
        dialog->findChild<QPushButton *>("btnOK")->click();
        // The setting is a number that may have a fraction, so it is compared as text: 2.5 must
        // come back as "2.5", not rounded.
        QCOMPARE(NumberText(form.core().settings().TimerMinutes), stored);
    }

    void loadShowsTheSettings() {
        auto form = makeForm();
        // Changed in memory only, after the form was built. A dialog loaded earlier would not show
        // these values, hence the discarded one below.
        form.core().settings().StartMinimized = true;
        form.core().settings().TimerMinutes = 25;
        // QPointer turns null when the dialog is deleted, which makes the deletion something the
        // test can wait for.
        QPointer<PreferencesDialog> discarded = form->preferences();
        discarded->reject(); // discarded: the next use loads afresh
        QTRY_VERIFY(!discarded);
        PreferencesDialog *dialog = form->preferences();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Kudora Preferences"));
        QVERIFY(check(dialog, "chkMinimized")->isChecked());
        QCOMPARE(minutes(dialog)->text(), QStringLiteral("25"));
        QVERIFY(check(dialog, "chkUseVoice")->isChecked());
        QVERIFY(!dialog->findChild<QComboBox *>("Combo1")->isEnabled()); // no voices here
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void okAppliesTheTimer() {
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        PreferencesDialog *dialog = form->preferences();
        check(dialog, "chkTimer")->setChecked(true);
        dialog->accept();
        QVERIFY(form.core().settings().TimerOn);
        QVERIFY(form.timed().timer().isActive());
        QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer On"));
        QVERIFY(form.tray()->timerAction()->isChecked());
        // Ticks are given by hand so the test need not wait for the real timer. They move the
        // count on first, so that the zero below shows a restart.
        form.timed().Tick();
        form.timed().Tick();
        dialog->accept(); // already on: the count starts again all the same
        QCOMPARE(form.timed().state().minuteCount(), 0);
        check(dialog, "chkTimer")->setChecked(false);
        dialog->accept();
        QVERIFY(!form.timed().timer().isActive());
        QCOMPARE(form.tray()->tip(), QStringLiteral("Kudora Timer Off"));
        QVERIFY(!form.tray()->timerAction()->isChecked());
    }

    // Written as they are confirmed, not only at the end, so a session that ends under the
    // program keeps them; "&Cancel" writes nothing.
    void okWritesTheChoicesAtOnce() {
        auto form = makeForm();
        SettingsStore store;
        // The default comes back only when the key is absent, which tells "not written" apart from
        // a stored "False" or an empty value.
        auto stored = [&store](const char *key) {
            return store.ReadSetting("Kudorix", "Startup", key, "<missing>");
        };
        auto choose = [](PreferencesDialog *dialog) {
            check(dialog, "chkMinimized")->setChecked(true);
            check(dialog, "chkStartup")->setChecked(true);
            check(dialog, "chkTimer")->setChecked(true);
            minutes(dialog)->setText("25");
        };
        PreferencesDialog *dialog = form->preferences();
        choose(dialog);
        dialog->findChild<QPushButton *>("btnCancel")->click();
        QCOMPARE(stored("StartMinimized"), QStringLiteral("<missing>"));
        // The cancelled dialog goes away only once events have run. Without this wait the choices
        // below could land in the old one.
        QTRY_VERIFY(form->preferences() != dialog);

        choose(form->preferences());
        form->preferences()->findChild<QPushButton *>("btnOK")->click();
        QCOMPARE(stored("StartMinimized"), QStringLiteral("True"));
        QCOMPARE(stored("Startup"), QStringLiteral("True"));
        QCOMPARE(stored("TimerOn"), QStringLiteral("True"));
        QCOMPARE(stored("TimerMinutes"), QStringLiteral("25"));
        // The form is still running, so the values just read were written by "&Ok" and not by a
        // save at the end of the program.
        QVERIFY(!form.windows().hasEnded());
    }

    void popUpTimerKeepsTheCheckBoxInStep() {
        auto form = makeForm();
        QAction *timer = form.tray()->timerAction();
        // Sets a known start without emitting triggered. Each trigger() then flips the action as a
        // click would: on first, then off.
        timer->setChecked(false);
        timer->trigger();
        QVERIFY(form->preferences()->timerChecked());
        timer->trigger();
        QVERIFY(!form->preferences()->timerChecked());
    }

    void cancelDiscardsEverything() {
        auto form = makeForm();
        PreferencesDialog *dialog = form->preferences();
        check(dialog, "chkMinimized")->setChecked(true);
        minutes(dialog)->setText("99");
        dialog->findChild<QPushButton *>("btnCancel")->click();
        QCOMPARE(form.core().settings().StartMinimized, false);
        QCOMPARE(form.core().settings().TimerMinutes, 10.0);
        QTRY_VERIFY(form->preferences() != dialog);
        // A new dialog shows the setting again, so the discarded tick did not travel over to it.
        QVERIFY(!check(form->preferences(), "chkMinimized")->isChecked());
    }

    void fontIsAppliedOnlyOnceChosen() {
        auto form = makeForm();
        PreferencesDialog *dialog = form->preferences();
        const QFont before = form->complimentBox()->font();
        dialog->accept();
        QCOMPARE(form.core().settings().FontName, QString()); // never chosen: untouched
        QCOMPARE(form->complimentBox()->font(), before);

        m_fonts.next = std::nullopt; // cancelled
        dialog->findChild<QPushButton *>("btnFont")->click();
        dialog->accept();
        QCOMPARE(form.core().settings().FontName, QString());

        QFont chosen("DejaVu Serif");
        // A half point size shows that the fraction survives being stored as text.
        chosen.setPointSizeF(14.5);
        chosen.setItalic(true);
        chosen.setStrikeOut(true);
        m_fonts.next = FontChoice{chosen, QColor(0, 128, 255)};
        dialog->findChild<QPushButton *>("btnFont")->click();
        dialog->accept();
        QCOMPARE(form.core().settings().FontName, QStringLiteral("DejaVu Serif"));
        QCOMPARE(form.core().settings().FontSize, QStringLiteral("14.5"));
        QCOMPARE(form.core().settings().FontBold, QStringLiteral("False"));
        QCOMPARE(form.core().settings().FontItalic, QStringLiteral("True"));
        QCOMPARE(form.core().settings().FontUnderLine, QStringLiteral("False"));
        QCOMPARE(form.core().settings().FontStrikethru, QStringLiteral("True"));
        // Blue is the high byte: 255, 128 and 0 for blue, green and red give 0xFF8000, stored in
        // decimal as 16744448. Red and blue differ in this colour, so swapping them would fail the
        // test.
        QCOMPARE(form.core().settings().ForeColor, QString::number(0xFF8000)); // 0x00BBGGRR
        QCOMPARE(form->complimentBox()->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(form->complimentBox()->palette().color(QPalette::Text), QColor(0, 128, 255));

        // The next choice starts from the last one, not from the compliment box.
        m_fonts.next = std::nullopt;
        dialog->findChild<QPushButton *>("btnFont")->click();
        QCOMPARE(m_fonts.lastOffered.font.family(), QStringLiteral("DejaVu Serif"));
        // Every later "&Ok" applies the chosen font again.
        form.core().settings().FontName = "changed elsewhere";
        // The cancel just before must not have dropped the earlier choice: "&Ok" still writes it
        // over the name changed here.
        dialog->accept();
        QCOMPARE(form.core().settings().FontName, QStringLiteral("DejaVu Serif"));
    }

    void autostartEntry() {
        auto form = makeForm();
        PreferencesDialog *dialog = form->preferences();
        // The folder lies in the test environment, so the entries written here stay out of the
        // user's own autostart folder.
        const QString entry = m_autostart->EntryPath();
        QCOMPARE(entry, m_env.filePath("autostart/org.kudora.Kudorix.desktop"));
        dialog->accept(); // cleared, and no entry: no error
        QVERIFY(!QFile::exists(entry));

        check(dialog, "chkStartup")->setChecked(true);
        dialog->accept();
        QVERIFY(form.core().settings().LaunchAtStartup);
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        for (const char *line : {"[Desktop Entry]", "Type=Application", "Name=Kudora",
                                 "Icon=kudorix", "Exec=\"/opt/My Programs/kudorix\""})
            QVERIFY2(text.contains(line), qPrintable(text));
        // The text check above fixes the exact quoting; this one reads the line back as a launcher
        // would and must arrive at the same path.
        QCOMPARE(execProgram(text), QStringLiteral("/opt/My Programs/kudorix"));

        // The box stays ticked while the file is removed behind the dialog's back, so an entry
        // written only when the tick changes would fail here.
        QFile::remove(entry);
        dialog->accept(); // rewritten on every "&Ok"
        QVERIFY(QFile::exists(entry));
        check(dialog, "chkStartup")->setChecked(false);
        dialog->accept();
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!form.core().settings().LaunchAtStartup);
    }

    // Each path after the plain one holds characters that the quoting, the string escapes or the
    // field codes may treat specially.
    void execQuoting_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/usr/bin/kudorix";
        QTest::newRow("blanks") << "/home/ann/My Programs/kudorix";
        QTest::newRow("quotes") << "/tmp/say \"hi\"/kudorix";
        QTest::newRow("dollar and backtick") << "/tmp/$HOME/`reboot`/kudorix";
        // One backslash in the path. Inside quotes it takes four in the file: the quoting doubles
        // it and the string escape doubles it again.
        QTest::newRow("backslash") << "/tmp/back\\slash/kudorix";
        // Undoubled, %u would be read as a field code and replaced by the launcher.
        QTest::newRow("percent") << "/tmp/100%u/kudorix";
        QTest::newRow("semicolon") << "/tmp/a;rm -rf ~/kudorix";
        QTest::newRow("apostrophe") << "/tmp/ann's/kudorix";
    }
    void execQuoting() {
        QFETCH(QString, path);
        const QString entry = DesktopEntry::AutostartEntry(path);
        QCOMPARE(execProgram(entry), path);
        // Everything after the first "Exec=", cut at the end of that line.
        const QString exec = entry.section("Exec=", 1).section('\n', 0, 0);
        // Only these characters are checked for quotes around the whole value; for the other paths
        // the round trip above is enough.
        if (path.contains(' ') || path.contains('$') || path.contains(';'))
            QVERIFY2(exec.startsWith('"') && exec.endsWith('"'), qPrintable(exec));
        // Looks for a percent sign before a letter that has no other percent sign in front of it.
        // "100%u" would match and fail, "100%%u" does not.
        QVERIFY(!exec.contains(QRegularExpression("(^|[^%])%[a-zA-Z]")));
    }

    void okWhileMinimisedStaysHidden() {
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!form->isVisible());
        form->ShowPreferences();
        form->preferences()->accept();
        // A fixed pause, because the window is already hidden: a check that retries would pass at
        // once and miss a form that comes up a moment later.
        QTest::qWait(100);
        QVERIFY(!form->isVisible());
    }

    void voiceChoiceActsAtOnceAndCancelKeepsIt() {
        auto form = makeForm(QString());
        if (form.core().speech().VoiceCount() < 3)
            QSKIP("needs the speech service with three voices or more");
        PreferencesDialog *dialog = form->preferences();
        // The speech side counts voices from 1, the setting and the list from 0. Setting 0 is
        // therefore voice 1, and list index 2 below is voice 3.
        QCOMPARE(form.core().speech().ActiveVoice(), 1); // stored CurrentVoice 0
        auto *voices = dialog->findChild<QComboBox *>("Combo1");
        QCOMPARE(voices->count(), form.core().speech().VoiceCount());
        voices->setCurrentIndex(2);
        QCOMPARE(form.core().speech().ActiveVoice(), 3);
        dialog->reject();
        // Cancelling leaves the voice just picked speaking, but the setting keeps its old value.
        // Only loading a new dialog brings the two together again.
        QCOMPARE(form.core().speech().ActiveVoice(), 3);
        QCOMPARE(form.core().settings().CurrentVoice, qint16(0));
        QTRY_VERIFY(form->preferences() != dialog);
        QCOMPARE(form.core().speech().ActiveVoice(), 1); // loading again selects the stored one
        form->preferences()->findChild<QComboBox *>("Combo1")->setCurrentIndex(1);
        form->preferences()->accept();
        QCOMPARE(form.core().settings().CurrentVoice, qint16(1));
    }

    void theVoiceListFillsWhenTheServiceAnswers() {
        // The window does not wait for the speech service; the list waits instead.
        SettingsStore().WriteSetting("Kudorix", "Startup", "CurrentVoice", "2");
        auto form = makeForm(QString(), false);
        // The test means something only while the service is still starting; if it has answered
        // already, or there is none, the empty list cannot be seen filling.
        if (!form.core().speech().isStarting())
            QSKIP("needs the speech service, still starting when the window is built");
        auto *voices = form->preferences()->findChild<QComboBox *>("Combo1");
        QVERIFY(!voices->isEnabled());
        QCOMPARE(voices->count(), 0);
        // The dialog and its list exist already, so the checks that follow show the same combo box
        // being filled in place, not a new one built with the voices.
        form.core().speech().WaitUntilStarted();
        if (form.core().speech().VoiceCount() < 3)
            QSKIP("needs the speech service with three voices or more");
        QVERIFY(voices->isEnabled());
        QCOMPARE(voices->count(), form.core().speech().VoiceCount());
        QCOMPARE(voices->currentIndex(), 2);
        // The stored voice replaced the start-up voice, as when the list filled at once.
        QCOMPARE(form.core().speech().ActiveVoice(), 3);
        // Names are longer than the box: the tip says the whole one, the open list shows all.
        QCOMPARE(voices->toolTip().split('\n').last(), form.core().speech().VoiceName(3));
        voices->setCurrentIndex(5);
        QCOMPARE(voices->toolTip().split('\n').last(), form.core().speech().VoiceName(6));
        const QFontMetrics metrics(voices->view()->font());
        // Measured in the view's own font, and wider than each name, so that no entry is cut off
        // in the open list.
        for (int i = 0; i < voices->count(); ++i)
            QVERIFY(voices->view()->minimumWidth() >
                    metrics.horizontalAdvance(voices->itemText(i)));
    }

    void theStoredVoiceNameOutweighsItsPosition() {
        auto form = makeForm(QString());
        if (form.core().speech().VoiceCount() < 5)
            QSKIP("needs the speech service with five voices or more");
        // Stored when the list was in another order (another language, voices installed).
        const QString voice = form.core().speech().VoiceName(5);
        // Position and name disagree on purpose: index 1 is voice 2, while the name belongs to
        // voice 5. The name must win, giving index 4.
        form.core().settings().CurrentVoice = 1;
        form.core().settings().CurrentVoiceName = voice;
        // The values were set after the form was built, so the dialog is discarded to have the
        // next one load them.
        form->preferences()->reject();
        QTRY_VERIFY(form->preferences()->findChild<QComboBox *>("Combo1")->currentIndex() == 4);
        QCOMPARE(form.core().speech().ActiveVoice(), 5);
        form->preferences()->accept();
        // "&Ok" also puts the position right, from 1 to 4, so that name and position agree again
        // in the settings.
        QCOMPARE(form.core().settings().CurrentVoice, qint16(4));
        QCOMPARE(form.core().settings().CurrentVoiceName, voice);
    }

    void storedVoiceBeyondTheListIsKept() {
        auto form = makeForm(QString());
        // Fits a qint16, whose limit is 32767, but lies far beyond any real list. It also works
        // with no voices at all, so this test needs no skip.
        form.core().settings().CurrentVoice = 30000;
        QPointer<PreferencesDialog> discarded = form->preferences();
        discarded->reject();
        QTRY_VERIFY(!discarded);
        PreferencesDialog *dialog = form->preferences();
        // -1 is a combo box with nothing selected. "&Ok" must not take that for a choice and write
        // it over the stored position.
        QCOMPARE(dialog->findChild<QComboBox *>("Combo1")->currentIndex(), -1);
        dialog->accept();
        QCOMPARE(form.core().settings().CurrentVoice, qint16(30000));
    }

    void aboutBox() {
        QCOMPARE(AboutBox::VersionText(), QStringLiteral("Version " KUDORA_VERSION_STRING));
        auto form = makeForm();
        form->ShowAbout();
        AboutBox *box = form->aboutBox();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("About Kudora"));
        QCOMPARE(box->findChild<QLabel *>("Label1")->text(),
                 QStringLiteral("Version " KUDORA_VERSION_STRING));
        QVERIFY(!box->findChild<QLabel *>("lblDisclaimer")->text().isEmpty());
        form->ShowAbout();
        QCOMPARE(form->aboutBox(), box); // the same box, brought forward
        box->findChild<QPushButton *>("cmdOK")->click();
        // Unlike preferences(), aboutBox() does not build a new box when asked, so null is the
        // sign that the old one is gone. The retry gives the deletion time to happen.
        QTRY_VERIFY(form->aboutBox() == nullptr); // closed and discarded
    }
};

// Supplies main() with an application object and runs the private slots. The moc file has to be
// included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
