// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainForm.h"

#include "AboutBox.h"
#include "ActivationTracker.h"
#include "Artwork.h"
#include "ComplimentNotifier.h"
#include "ComplimentPicker.h"
#include "CompositorRules.h"
#include "DatabaseLocator.h"
#include "DatabaseSchema.h"
#include "FreedesktopNotifier.h"
#include "KudoraVersion.h"
#include "MainLayout.h"
#include "PathText.h"
#include "ProgramCommands.h"
#include "QuietTimeProbe.h"
#include "RestrictionDialog.h"
#include "SessionAutostart.h"
#include "ShellOpener.h"
#include "Speech.h"
#include "SpeechAboutDialog.h"
#include "StoredFont.h"
#include "SystemFolders.h"
#include "Twips.h"
#include "TwipsGeometry.h"
#include "WindowSystemParts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <cstdio>
#include <utility>

namespace kudora {

namespace {

// Leaving one of these for the main window is an Activate; leaving a message box, a menu or
// another program is not.
bool isForm(QWindow *window) {
    if (!window)
        return false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return qobject_cast<QDialog *>(widget) && !qobject_cast<QMessageBox *>(widget);
    }
    return false;
}

} // namespace

MainForm::MainForm(const MainFormOptions &options, QWidget *parent)
    : QMainWindow(parent), m_options(options),
      m_session(options.databasePath, ComplimentPicker::Variant::MainProgram, m_memory,
                options.random ? *options.random : m_random, static_cast<PickerView *>(this)) {
    startUp(options);
}

MainForm::~MainForm() {
    delete m_restriction;
    delete m_preferences;
    delete m_about;
}

void MainForm::buildControls() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kudora"));
    setWindowIcon(ProgramIcon());
    auto *client = new QWidget(this);
    setCentralWidget(client);
    const double tpp = ScreenTwipsPerPixel(this);

    m_banner = new QLabel(client);
    m_banner->setObjectName(QStringLiteral("Image2"));
    m_banner->setPixmap(BannerPixmap());
    m_banner->setGeometry(TwipsRect(360, 0, 4680, 540, tpp));

    m_text = new QTextEdit(client);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setToolTip(QStringLiteral("This is your compliment!"));
    m_text->setFont(StoredFont::DesignFont());
    m_text->setGeometry(TwipsRect(0, 480, 5415, 795, tpp));
    m_text->hide();

    auto button = [&](const char *name, const QString &text, double left, const QString &tip) {
        auto *b = new QPushButton(text, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        b->setGeometry(TwipsRect(left, 1320, 1215, 375, tpp));
        return b;
    };
    m_tell = button("Command1", QStringLiteral("&Tell Me Now"), 120,
                    QStringLiteral("Pick a compliment!"));
    m_settingsButton =
        button("cmdSettings", QStringLiteral("&Settings"), 1440, QStringLiteral("Change settings"));
    m_minimize = button("cmdMinimize", QStringLiteral("&Minimize"), 2760,
                        QStringLiteral("Minimize this window"));
    m_exit = button("ExitButton", QStringLiteral("E&xit"), 4080, QStringLiteral("See ya!"));
    m_tell->setDefault(true);
    // A button with the focus keeps Enter for itself, as in any dialog; elsewhere in the
    // window Enter is "Tell Me Now" (keyPressEvent).
    for (QPushButton *b : {m_tell, m_settingsButton, m_minimize, m_exit})
        b->setAutoDefault(true);

    setTabOrder(m_tell, m_exit);
    setTabOrder(m_exit, m_text);
    setTabOrder(m_text, m_minimize);
    setTabOrder(m_minimize, m_settingsButton);

    connect(m_tell, &QPushButton::clicked, this, &MainForm::TellMeNow);
    connect(m_settingsButton, &QPushButton::clicked, this, &MainForm::showRestrictionDialog);
    connect(m_minimize, &QPushButton::clicked, this, &MainForm::Minimize);
    connect(m_exit, &QPushButton::clicked, this, &MainForm::Unload);
}

void MainForm::buildMenus() {
    auto item = [this](QMenu *menu, const char *name, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    // Unload saves: the file is written once at the end.
    connect(item(file, "ExitMenu", QStringLiteral("E&xit")), &QAction::triggered, this,
            &MainForm::Unload);

    // The saver, preferences, help and removal commands arrive with their own windows.
    QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
    connect(item(options, "mnuLaunch", QStringLiteral("&Start Screen Saver")), &QAction::triggered,
            this, [this] { StartSaver(QStringLiteral("/s")); });
    connect(item(options, "mnuSaverSetup", QStringLiteral("Screen Sa&ver Setup...")),
            &QAction::triggered, this, [this] { StartSaver(QStringLiteral("/c")); });
    options->addSeparator();
    connect(item(options, "mnuPreferences", QStringLiteral("&Preferences...")), &QAction::triggered,
            this, &MainForm::ShowPreferences);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction *helpTopics = item(help, "mnuHelp", QStringLiteral("&Help Topics"));
    helpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpTopics, &QAction::triggered, this, &MainForm::OpenHelp);
    connect(item(help, "mnuWebPage", QStringLiteral("&Visit Web Page...")), &QAction::triggered,
            this, &MainForm::OpenWebPage);
    help->addSeparator();
    connect(item(help, "AboutMenu", QStringLiteral("&About...")), &QAction::triggered, this,
            &MainForm::ShowAbout);
    connect(item(help, "mnuAboutVoice", QStringLiteral("About &Speech")), &QAction::triggered, this,
            &MainForm::aboutSpeech);
    help->addSeparator();
    connect(item(help, "mnuRemove", QStringLiteral("Re&move Kudora")), &QAction::triggered, this,
            &MainForm::RemoveKudora);
}

void MainForm::startUp(const MainFormOptions &options) {
    // Invisible while starting; the compliment box stays hidden until a pick shows it.
    buildControls();
    buildMenus();
    // The designed client area lies below the menu bar, which Qt counts as client.
    resize(TwipsRect(0, 0, 5415, 1815, ScreenTwipsPerPixel(this)).size() +
           QSize(0, menuBar()->sizeHint().height()));
    m_timer.setObjectName(QStringLiteral("Timer1"));
    connect(&m_timer, &QTimer::timeout, this, &MainForm::TimerTick);

    // The restriction dialog exists, hidden, before the settings: the stored type goes into
    // its list.
    restrictionDialog();

    // The settings, the stored restriction into the dialog, the start-up voice.
    LoadSettings(m_store, m_memory, m_values);
    m_timerState.RestorePause(m_values.PausedUntil, now());
    if (!m_values.Restriction.isEmpty())
        restrictionDialog()->setTypeText(m_values.Restriction);
    m_speech = new Speech(this, options.speechEngine);
    m_speech->SelectStartupVoice();
    // The stored voice replaces it at once, queued with it while the service starts: the
    // voice list (below) selects it only when the voices are known, after the first compliment
    // has been queued with the start-up voice.
    m_speech->SetStoredVoice(m_values.CurrentVoice, m_values.CurrentVoiceName);

    // The preferences exist, hidden, from the start: listing the voices selects the stored one.
    if (options.autostart) {
        m_autostart = options.autostart;
    } else {
        m_ownAutostart = std::make_unique<XdgSessionAutostart>();
        m_autostart = m_ownAutostart.get();
    }
    if (options.fonts) {
        m_fonts = options.fonts;
    } else {
        m_ownFonts = std::make_unique<DialogFontChooser>();
        m_fonts = m_ownFonts.get();
    }
    if (options.opener) {
        m_opener = options.opener;
    } else {
        m_ownOpener = std::make_unique<XdgShellOpener>();
        m_opener = m_ownOpener.get();
    }
    m_commands = std::make_unique<ProgramCommands>(
        ProgramCommands::Folders{options.systemDir, options.programDir, options.dataDir}, *m_opener,
        *m_autostart, m_store, *this);
    preferences();

    // A second instance has already ended in main(), before any of this.
    restrictionDialog()->selectGender(m_values.Sex);

    // The stored font and colour over the design.
    const StoredFont font =
        StoredFont::Apply(m_values, m_text->font(), m_text->palette().color(QPalette::Text));
    m_text->setFont(font.font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Text, font.color);
    m_text->setPalette(palette);

    if (!m_session.isOpen()) {
        m_text->setPlainText(m_session.errorText() +
                             tr("\nKudora runs without compliments until the database can be "
                                "read."));
        m_text->show();
        m_tell->setEnabled(false);
    }

    // Started minimised, no activation will start the timer: its state applies now.
    if (m_values.StartMinimized)
        ApplyTimerState();

    m_activation = new ActivationTracker([this] { return windowHandle(); }, isForm,
                                         ActivationTracker::kWaitMs, this);
    connect(m_activation, &ActivationTracker::activated, this, [this](bool withFocus) {
        const bool timed = std::exchange(m_timedAwaitingFocus, false);
        if (m_unloaded)
            return;
        onActivate();
        if (!withFocus)
            reachUserWithoutFocus(timed);
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, m_activation,
            &ActivationTracker::FocusChanged);
}

void MainForm::Present() {
    m_loading = false;
    if (m_values.StartMinimized) {
        if (!hidesWhenMinimised())
            showMinimized();
    } else {
        show();
        raise();
        expectActivation();
    }
}

bool MainForm::hidesWhenMinimised() const {
    return m_iconShown && m_iconShown();
}

void MainForm::NotificationAreaChanged(bool present) {
    if (m_unloaded || m_loading)
        return;
    // The notification area went while the window lived in it: the window must stay within
    // reach, so it minimises as it would without one.
    if (!present && isHidden())
        showMinimized();
    // One came (a panel that started after Kudora, as at many logins): a minimised window
    // goes where it would have gone had the panel been first.
    else if (present && isVisible() && isMinimized())
        hideIntoTray();
}

void MainForm::expectActivation() {
    m_activation->Expect();
    activateWindow();
}

void MainForm::showRestrictionDialog() {
    const int before = m_activations;
    restrictionDialog()->exec();
    // However it closed (Ok, close box, Esc), the window becomes active again and shows a
    // compliment under the new restriction, once.
    if (m_unloaded || m_activations != before || !isVisible())
        return;
    if (QGuiApplication::focusWindow() == windowHandle())
        onActivate();
    else
        expectActivation();
}

RestrictionDialog *MainForm::restrictionDialog() {
    if (!m_restriction) {
        m_restriction = new RestrictionDialog(m_session.RestrictionChoices(), this);
        connect(m_restriction, &RestrictionDialog::genderClicked, this,
                [this](const QString &code) { m_values.Sex = code; });
        connect(m_restriction, &RestrictionDialog::typeConfirmed, this,
                [this](const QString &text) { m_values.Restriction = text; });
        connect(m_restriction, &RestrictionDialog::discarded, this, [this] {
            m_restriction->hide();
            m_restriction->deleteLater();
            m_restriction.clear();
        });
    }
    return m_restriction;
}

PreferencesDialog *MainForm::preferences() {
    if (!m_preferences) {
        m_preferences =
            new PreferencesDialog(m_values, *m_speech, *m_autostart, *m_fonts, *this, this);
        connect(m_preferences, &PreferencesDialog::discarded, this, [this] {
            m_preferences->deleteLater();
            m_preferences.clear();
        });
    }
    return m_preferences;
}

void MainForm::ShowPreferences() {
    PreferencesDialog *dialog = preferences();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainForm::ShowAbout() {
    if (!m_about)
        m_about = new AboutBox(this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void MainForm::StartSaver(const QString &argument) {
    m_commands->StartSaver(argument);
}

QString MainForm::ProgramFile(const QString &name) {
    return m_commands->ProgramFile(name, m_values.AppPath);
}

void MainForm::ShellOpenChecked(const QString &target) {
    m_commands->ShellOpenChecked(target);
}

void MainForm::OpenHelp() {
    m_commands->OpenHelp(m_values.AppPath);
}

void MainForm::OpenWebPage() {
    m_commands->OpenWebPage(m_values.AppPath);
}

void MainForm::RemoveKudora() {
    // The icon goes before the final box: the program ends without its usual exit steps.
    const bool removed = m_commands->RemoveSettings([this] { emit iconUnwanted(); });
    if (!removed)
        return;
    // Ends without saving, so the store stays empty of Kudora's settings.
    m_unloaded = true;
    m_timer.stop();
    hide();
    emit unloaded();
}

void MainForm::SetTimerFromPreferences(bool on) {
    const bool wasOn = m_values.TimerOn;
    m_values.TimerOn = on;
    endPauseIfTimerChanged(wasOn);
    emit timerChecked(on);
    ApplyTimerState();
}

void MainForm::ApplyComplimentFont(const FontChoice &choice) {
    m_text->setFont(choice.font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Text, choice.color);
    m_text->setPalette(palette);
}

void MainForm::FocusMainWindowIfShown() {
    if (isMinimized() || isHidden())
        return;
    raise();
    activateWindow();
}

bool MainForm::restrictionDialogVisible() const {
    return m_restriction && m_restriction->isVisible();
}

bool MainForm::TellMeNow() {
    if (!m_session.isOpen())
        return false;
    // The first pick stores the "either" code where no gender was chosen yet.
    if (m_values.Sex.isEmpty())
        m_values.Sex = QStringLiteral("B");
    const PickResult pick = m_session.Tell(m_values.Sex, restrictionDialog()->typeText());
    if (!pick.found)
        return false;
    emit complimentShown(pick.text);
    if (m_values.UseVoice)
        m_speech->SpeakText(pick.text);
    return true;
}

void MainForm::ShowCompliment(const QString &text, bool found) {
    // The box shows where the pick ended, then appears or goes.
    m_text->setPlainText(text);
    m_text->selectAll();
    m_text->setAlignment(Qt::AlignCenter);
    QTextCursor cursor = m_text->textCursor();
    cursor.clearSelection();
    m_text->setTextCursor(cursor);
    m_text->setVisible(found);
}

void MainForm::SetBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainForm::ShowNoHits() {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("No Hits!"),
                    QStringLiteral("No compliments found for that criteria"), QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("NoHits"));
    box.exec();
    QApplication::restoreOverrideCursor();
}

void MainForm::onActivate() {
    ++m_activations;
    TellMeNow();
    ApplyTimerState();
}

void MainForm::ApplyTimerState() {
    m_timerState.Apply(m_values.TimerOn);
    if (m_timerState.enabled()) {
        m_timer.start(ComplimentTimer::kIntervalMs);
    } else {
        m_timer.stop();
    }
    showTimerTip();
}

void MainForm::showTimerTip() {
    emit tipChanged(m_timerState.tip());
}

void MainForm::TimerTick() {
    const auto mustWait = [this] {
        if (!m_values.WaitWhileFullScreen)
            return false;
        if (!m_quietTimes) {
            m_quietTimes = m_options.quietTimes;
            if (!m_quietTimes) {
                m_ownQuietTimes = QuietTimeProbe::ForSession();
                m_quietTimes = m_ownQuietTimes.get();
            }
        }
        return m_quietTimes->ShouldWait(screenForTimedCompliment());
    };
    switch (m_timerState.Advance(m_values.TimerMinutes, now(), mustWait)) {
    case ComplimentTimer::Outcome::Nothing:
        break;
    case ComplimentTimer::Outcome::PauseEnded:
        showTimerTip();
        break;
    case ComplimentTimer::Outcome::Due:
        showTimedCompliment();
        break;
    }
}

void MainForm::showTimedCompliment() {
    if (!m_values.TimedAsNotification) {
        TellMeNow();
        m_timedAwaitingFocus = true;
        Restore();
        return;
    }
    notifyCompliment();
}

void MainForm::reachUserWithoutFocus(bool timed) {
    // Shown but not in front (another workspace, a compositor that keeps the focus where it
    // is): the window asks for attention, and a timed compliment also comes as a notification
    // where a notification service exists, so it is not missed.
    QApplication::alert(this);
    if (!timed || !m_text->isVisible())
        return;
    m_notifyingAsFallback = true;
    notifier()->Show(m_text->toPlainText());
}

void MainForm::notifyCompliment() {
    // Picked, remembered and spoken as any compliment; only the window stays where it is.
    if (!TellMeNow())
        return;
    m_notifyingAsFallback = false;
    notifier()->Show(m_text->toPlainText());
}

ComplimentNotifier *MainForm::notifier() {
    if (!m_notifier) {
        if (m_options.notifier) {
            m_notifier = m_options.notifier;
        } else {
            // The icon the package installs in the icon theme.
            m_notifier = new FreedesktopNotifier(QStringLiteral("kudorix"), this);
        }
        connect(m_notifier, &ComplimentNotifier::anotherOne, this, [this] {
            if (!m_unloaded)
                notifyCompliment();
        });
        connect(m_notifier, &ComplimentNotifier::opened, this, [this] {
            if (!m_unloaded)
                showWindowAsItIs();
        });
        connect(m_notifier, &ComplimentNotifier::failed, this, &MainForm::onNotifyFailed);
    }
    return m_notifier;
}

void MainForm::onNotifyFailed(const QString &reason) {
    // The window already shows a compliment that only came as a notification as well.
    if (m_unloaded || m_notifyingAsFallback)
        return;
    if (!m_notifyFailureReported) {
        m_notifyFailureReported = true;
        std::fprintf(stderr,
                     "kudorix: no desktop notification service answers (%s); timed "
                     "compliments appear in the window instead.\n",
                     qPrintable(reason));
    }
    // The compliment has been picked: the window shows it, as a timed compliment always did.
    Restore();
}

void MainForm::showWindowAsItIs() {
    if (isMinimized() || isHidden()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        showFromTray();
    }
    bringForward();
}

void MainForm::bringForward() {
    // A Wayland compositor lets no program raise its own window or take the focus; a window
    // mapped anew comes where the user is (the workspace in view), with the focus.
    if (CompositorOwnsWindows() && isVisible() &&
        QGuiApplication::focusWindow() != windowHandle()) {
        hide();
        show();
    }
    raise();
    activateWindow();
}

void MainForm::Minimize() {
    // Straight into the notification area where one shows the icon: a Wayland compositor is
    // only asked to minimise and need not do it, nor tell the program that it did.
    if (hidesWhenMinimised())
        hideIntoTray();
    else
        setWindowState(windowState() | Qt::WindowMinimized);
}

void MainForm::hideIntoTray() {
    m_trayPlace = saveGeometry();
    hide();
}

void MainForm::showFromTray() {
    if (isHidden() && !m_trayPlace.isEmpty()) {
        restoreGeometry(m_trayPlace);
        // Named explicitly, so the window manager keeps the place instead of choosing one as
        // for a new window.
        if (windowHandle() && !isMaximized() && !isFullScreen())
            windowHandle()->setGeometry(geometry());
    }
    ShowNextAsNormal(windowHandle());
    show();
}

void MainForm::PauseForAnHour() {
    PauseTimer(TimerPause::ForAnHour(now()));
}

void MainForm::PauseUntilTomorrow() {
    PauseTimer(TimerPause::UntilTomorrow(now()));
}

void MainForm::PauseTimer(const QDateTime &until) {
    if (!m_values.TimerOn)
        return;
    m_timerState.Pause(until);
    showTimerTip();
}

void MainForm::ResumeTimer() {
    m_timerState.Resume();
    showTimerTip();
}

void MainForm::endPauseIfTimerChanged(bool wasOn) {
    if (m_values.TimerOn != wasOn)
        m_timerState.Resume();
}

QDateTime MainForm::now() const {
    return m_options.clock ? m_options.clock() : QDateTime::currentDateTime();
}

QRect MainForm::screenForTimedCompliment() const {
    // Where the window comes back: the screen it was last on.
    const QScreen *screen =
        windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect logical = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    return QRect(logical.topLeft() * ratio, logical.size() * ratio);
}

void MainForm::SetTimerFromMenu(bool on) {
    const bool wasOn = m_values.TimerOn;
    m_values.TimerOn = on;
    endPauseIfTimerChanged(wasOn);
    preferences()->setTimerChecked(m_values.TimerOn);
    ApplyTimerState();
}

void MainForm::Restore() {
    const bool wasHidden = isMinimized() || isHidden();
    if (wasHidden) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        showFromTray();
    }
    if (QGuiApplication::focusWindow() == windowHandle()) {
        // The focus never left (some platforms keep it on a hidden window): no focus change
        // will announce the return, so the activation runs here.
        if (wasHidden)
            onActivate();
        return;
    }
    m_activation->Expect();
    bringForward();
}

void MainForm::aboutSpeech() {
    m_speech->SpeakText(QStringLiteral("About the Speech Engine"));
    ShowEngineAbout(*m_speech, this, QStringLiteral("About Speech Engine"));
}

bool MainForm::saveSettings() {
    m_values.PausedUntil = m_timerState.pause().StoredText();
    if (SaveSettings(m_store, m_memory, m_values, m_options.programDir)) {
        m_saveFailure.clear();
        return true;
    }
    // The store names the file and what is wrong with it (a full disk, a folder in its place).
    m_saveFailure = m_store.LastError();
    return false;
}

void MainForm::reportSaveFailure(bool withMessageBox) {
    if (m_saveFailure.isEmpty() || m_saveFailureReported)
        return;
    m_saveFailureReported = true;
    std::fprintf(stderr, "kudorix: %s\n", qPrintable(m_saveFailure));
    if (withMessageBox) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Kudora"), m_saveFailure,
                        QMessageBox::Ok, isVisible() ? this : nullptr);
        box.setObjectName(QStringLiteral("SaveFailed"));
        box.exec();
    }
}

void MainForm::SaveWithoutEnding() {
    if (m_unloaded)
        return; // saved at the end already
    saveSettings();
    reportSaveFailure(false);
    m_saveFailureReported = false; // a later failure at the end is said again
}

void MainForm::EndWithSession() {
    m_endingBySession = true;
    Unload();
}

void MainForm::Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    saveSettings();
    // Ended by the user, the failure is shown; ended by the session, only said on stderr.
    reportSaveFailure(!m_endingBySession);
    m_timer.stop();
    emit iconUnwanted();
    hide();
    emit unloaded();
}

void MainForm::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !m_loading) {
        // Minimised into the notification area; without one the window minimises as usual.
        if (isMinimized() && hidesWhenMinimised())
            QTimer::singleShot(0, this, [this] {
                if (isMinimized())
                    hideIntoTray();
            });
        else
            ApplyLayout();
    }
}

void MainForm::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    ApplyLayout();
}

void MainForm::ApplyLayout() {
    if (isMinimized() || !m_text)
        return;
    const double tpp = ScreenTwipsPerPixel(this);
    const QSize decoration = frameGeometry().size() - size();
    const QSize outer = size() + decoration;
    const MainLayout layout = MainLayout::For(outer.width() * tpp, outer.height() * tpp);
    const QSize minimum(TwipsToPixels(MainLayout::kMinWidth, tpp) - decoration.width(),
                        TwipsToPixels(MainLayout::kMinHeight, tpp) - decoration.height());
    // Until the window manager has framed the window its decoration is unknown.
    if (!isVisible())
        return;
    setMinimumSize(minimum);
    if (!isMaximized() && !isFullScreen() &&
        (size().width() < minimum.width() || size().height() < minimum.height())) {
        resize(size().expandedTo(minimum));
        return; // the resize comes back here with the new size
    }
    m_text->resize(TwipsToPixels(layout.textWidth, tpp), TwipsToPixels(layout.textHeight, tpp));
    const int top = TwipsToPixels(layout.buttonsTop, tpp);
    for (QPushButton *button : {m_tell, m_exit, m_settingsButton, m_minimize})
        button->move(button->x(), top);
}

void MainForm::moveEvent(QMoveEvent *event) {
    // The frame's size arrives with a move once the window manager has framed the window.
    QMainWindow::moveEvent(event);
    ApplyLayout();
}

void MainForm::keyPressEvent(QKeyEvent *event) {
    // Enter anywhere in the window is "Tell Me Now": the window has no dialog to give its
    // default button that meaning. Buttons with the focus take Enter before it gets here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        m_tell->isEnabled()) {
        event->accept();
        m_tell->animateClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainForm::closeEvent(QCloseEvent *event) {
    // The close box behaves like "E&xit".
    event->accept();
    Unload();
}

} // namespace kudora
