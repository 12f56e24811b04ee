// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/MainForm.h"

#include "base/PathText.h"
#include "base/Twips.h"
#include "compliments/DatabaseLocator.h"
#include "compliments/DatabaseSchema.h"
#include "compliments/OwnCompliments.h"
#include "kudorix/logic/ComplimentDelivery.h"
#include "kudorix/logic/KudorixCore.h"
#include "kudorix/logic/MainLayout.h"
#include "kudorix/logic/ShownComplimentCommands.h"
#include "kudorix/logic/TimedCompliments.h"
#include "kudorix/logic/TypingGuard.h"
#include "kudorix/ui/AboutBox.h"
#include "kudorix/ui/ActivationTracker.h"
#include "kudorix/ui/Announcer.h"
#include "kudorix/ui/DeferredExtensionIcon.h"
#include "kudorix/ui/KudorixServices.h"
#include "kudorix/ui/MyComplimentsDialog.h"
#include "kudorix/ui/ProgramCommands.h"
#include "kudorix/ui/RestrictionDialog.h"
#include "kudorix/ui/StoredFont.h"
#include "kudorix/ui/TimerMenu.h"
#include "platform/CompositorRules.h"
#include "platform/WindowSystemParts.h"
#include "platform/dbus/SessionIdleTime.h"
#include "speech-ui/SpeechAboutDialog.h"
#include "speech/Speech.h"
#include "widgets/Artwork.h"
#include "widgets/TwipsGeometry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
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

// Back from where the window manager minimised it, as a normal window.
void unminimise(QWidget *window) {
    if (!window || !window->isVisible() || !window->isMinimized())
        return;
    ShowNextAsNormal(window->windowHandle());
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

} // namespace

MainForm::MainForm(KudorixCore &core, KudorixServices &services, TimedCompliments &timed,
                   ComplimentDelivery &delivery, const KudorixOptions &options, QWidget *parent)
    : QMainWindow(parent), m_core(core), m_services(services), m_timed(timed), m_delivery(delivery),
      m_options(options) {
    // Before the menu bar is made: its overflow icon would load every image plug-in.
    DeferExtensionIcons();
    m_delivery.SetWindow(this);
    startUp();
}

MainForm::~MainForm() {
    m_delivery.SetWindow(nullptr);
    delete m_restriction;
    delete m_preferences;
    delete m_myCompliments;
    delete m_about;
}

void MainForm::buildControls() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("Kudora"));
    setWindowIcon(ProgramIcon());
    auto *client = new QWidget(this);
    setCentralWidget(client);
    const double tpp = ScreenTwipsPerPixel(this);

    m_banner = new QLabel(client);
    m_banner->setObjectName(QStringLiteral("Image2"));
    const QRect bannerPlace = TwipsRect(360, 0, 4680, 540, tpp);
    m_banner->setPixmap(BannerPixmap(bannerPlace.size()));
    m_banner->setAccessibleName(tr("Kudora"));
    m_banner->setAccessibleDescription(tr("The Kudora banner"));
    m_banner->setGeometry(bannerPlace);

    m_text = new QTextEdit(client);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setToolTip(tr("This is your compliment!"));
    m_text->setAccessibleName(tr("Compliment"));
    m_text->setFont(StoredFont::DesignFont());
    m_text->setGeometry(TwipsRect(0, 480, 5415, 795, tpp));
    m_text->hide();
    m_announcer = new Announcer(client);

    auto button = [&](const char *name, const QString &text, double left, const QString &tip) {
        auto *b = new QPushButton(text, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        b->setGeometry(TwipsRect(left, 1320, 1215, 375, tpp));
        return b;
    };
    m_tell = button("Command1", tr("&Tell Me Now"), 120, tr("Pick a compliment!"));
    m_settingsButton = button("cmdSettings", tr("&Settings"), 1440, tr("Change settings"));
    m_minimize = button("cmdMinimize", tr("&Minimize"), 2760, tr("Minimize this window"));
    m_exit = button("ExitButton", tr("E&xit"), 4080, tr("See ya!"));
    m_tell->setDefault(true);
    // A button with the focus keeps Enter for itself, as in any dialog; elsewhere in the
    // window Enter is "Tell Me Now" (keyPressEvent).
    for (QPushButton *b : {m_tell, m_settingsButton, m_minimize, m_exit})
        b->setAutoDefault(true);

    setTabOrder(m_tell, m_exit);
    setTabOrder(m_exit, m_text);
    setTabOrder(m_text, m_minimize);
    setTabOrder(m_minimize, m_settingsButton);

    connect(m_tell, &QPushButton::clicked, this, &MainForm::tellMeNowClicked);
    connect(m_settingsButton, &QPushButton::clicked, this, &MainForm::showRestrictionDialog);
    connect(m_minimize, &QPushButton::clicked, this, &MainForm::Minimize);
    connect(m_exit, &QPushButton::clicked, this, &MainForm::exitRequested);
}

void MainForm::buildMenus() {
    auto item = [this](QMenu *menu, const char *name, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu *file = menuBar()->addMenu(tr("&File"));
    connect(item(file, "ExitMenu", tr("E&xit")), &QAction::triggered, this,
            &MainForm::exitRequested);

    // The saver, preferences, help and removal commands arrive with their own windows.
    QMenu *options = menuBar()->addMenu(tr("&Options"));
    connect(item(options, "mnuLaunch", tr("&Start Screen Saver")), &QAction::triggered, this,
            [this] { StartSaver(QStringLiteral("/s")); });
    connect(item(options, "mnuSaverSetup", tr("Screen Sa&ver Setup...")), &QAction::triggered, this,
            [this] { StartSaver(QStringLiteral("/c")); });
    options->addSeparator();
    // The icon's timer commands, for those who never reach the icon.
    new TimerMenu(options, m_timed);
    options->addSeparator();
    connect(item(options, "mnuPreferences", tr("&Preferences...")), &QAction::triggered, this,
            &MainForm::ShowPreferences);
    connect(item(options, "mnuMyCompliments", tr("&My Compliments...")), &QAction::triggered, this,
            &MainForm::ShowMyCompliments);
    buildShownComplimentMenu(options);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    QAction *helpTopics = item(help, "mnuHelp", tr("&Help Topics"));
    helpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpTopics, &QAction::triggered, this, &MainForm::OpenHelp);
    connect(item(help, "mnuWebPage", tr("&Visit Web Page...")), &QAction::triggered, this,
            &MainForm::OpenWebPage);
    help->addSeparator();
    connect(item(help, "AboutMenu", tr("&About...")), &QAction::triggered, this,
            &MainForm::ShowAbout);
    connect(item(help, "mnuAboutVoice", tr("About &Speech")), &QAction::triggered, this,
            &MainForm::aboutSpeech);
    help->addSeparator();
    connect(item(help, "mnuRemove", tr("Re&move Kudora")), &QAction::triggered, this,
            &MainForm::RemoveKudora);
}

void MainForm::startUp() {
    // Invisible while starting; the compliment box stays hidden until a pick shows it.
    buildControls();
    buildMenus();
    // The designed client area lies below the menu bar, which Qt counts as client.
    resize(TwipsRect(0, 0, 5415, 1815, ScreenTwipsPerPixel(this)).size() +
           QSize(0, menuBar()->sizeHint().height()));
    // The restriction dialog exists, hidden, before the settings: the stored type goes into
    // its list.
    restrictionDialog();

    // The stored restriction into the dialog.
    const MainSettings &values = m_core.settings();
    if (!values.Restriction.isEmpty())
        restrictionDialog()->setTypeText(values.Restriction);

    // The preferences are made when first wanted: the core has chosen the stored voice.
    m_commands = std::make_unique<ProgramCommands>(
        ProgramCommands::Folders{m_options.systemDir, m_options.programDir, m_options.dataDir,
                                 m_options.language},
        m_services.opener(), m_services.autostart(), m_core.store(), *this);

    // A second instance has already ended in main(), before any of this.
    restrictionDialog()->selectGender(values.Sex);

    // The stored font and colour over the design.
    const StoredFont font =
        StoredFont::Apply(values, m_text->font(), m_text->palette().color(QPalette::Text));
    m_text->setFont(font.font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Text, font.color);
    m_text->setPalette(palette);

    if (!m_core.session().isOpen()) {
        m_text->setPlainText(m_core.session().errorText() +
                             tr("\nKudora runs without compliments until the database can be "
                                "read."));
        m_text->show();
        m_tell->setEnabled(false);
    }

    connectTimedCompliments();
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    connect(m_typingPause, &QTimer::timeout, this, [this] {
        // The user came to the window by another way meanwhile: it is where they want it.
        if (m_unloaded || QGuiApplication::focusWindow() == windowHandle())
            return;
        comeForwardWithTimedCompliment();
    });
    // Started minimised, no activation will start the timer: its state applies now.
    if (values.StartMinimized)
        m_timed.Apply();
    m_activation = new ActivationTracker([this] { return windowHandle(); }, isForm,
                                         ActivationTracker::kWaitMs, this);
    connect(m_activation, &ActivationTracker::activated, this, [this](bool withFocus) {
        const bool timed = std::exchange(m_timedAwaitingFocus, false);
        // While the restriction dialog is open the window takes no input, and the focus a
        // window manager gives it on mapping it again is no Activate: that comes as the dialog
        // closes.
        if (m_unloaded || restrictionDialogVisible())
            return;
        onActivate();
        if (!withFocus)
            reachUserWithoutFocus(timed);
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, m_activation,
            &ActivationTracker::FocusChanged);
    // Restored from a dash or a taskbar after a minimised start, the window gets the focus
    // (on Wayland the only sign of it).
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window && window == windowHandle())
            firstShowingSoon();
    });
}

void MainForm::connectTimedCompliments() {
    m_timed.SetScreenQuery([this] { return screenForTimedCompliment(); });
    // The menu's change shows in the preferences, the preferences' in the menu.
    connect(&m_timed, &TimedCompliments::checkedChanged, this,
            [this](bool on) { preferences()->setTimerChecked(on); });
}

void MainForm::Present() {
    m_loading = false;
    if (m_core.settings().StartMinimized) {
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
    // A gender counts from its click, a type from "&Ok": however the dialog closed, what the
    // user chose is written now.
    emit choicesConfirmed();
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
        m_restriction = new RestrictionDialog(m_core.session().RestrictionChoices(), this);
        connect(m_restriction, &RestrictionDialog::genderClicked, this,
                [this](Gender gender) { m_core.settings().Sex = gender; });
        connect(m_restriction, &RestrictionDialog::typeConfirmed, this,
                [this](const QString &text) { m_core.settings().Restriction = text; });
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
            new PreferencesDialog(m_core.settings(), m_core.speech(), m_services.autostart(),
                                  m_services.fonts(), *this, this);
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

MyComplimentsDialog *MainForm::myCompliments() {
    if (!m_myCompliments) {
        // Made afresh each time: a Keep since may have put the user's own database in force.
        const QString reading = m_core.databasePath();
        const QString ownFolder = QFileInfo(DatabaseLocator::OwnFolder()).absoluteFilePath();
        auto isOwn = [&](const QString &path) {
            return QFileInfo(path).absolutePath() == ownFolder;
        };
        // What the window read were the user's own compliments not there: what it started
        // with, or where it started with the user's own, what the locator finds without them.
        m_withoutOwn = m_options.databasePath;
        if (isOwn(m_withoutOwn)) {
            QStringList candidates = DatabaseLocator::MainProgramCandidates(
                QDir::currentPath(), ownFolder, m_options.programDir, m_options.dataDir);
            candidates.removeAll(QDir(ownFolder).filePath(QString::fromLatin1(schema::kFileName)));
            m_withoutOwn = DatabaseLocator::FindInLanguage(candidates, m_options.language);
        }
        m_own = std::make_unique<OwnCompliments>(OwnCompliments::PathFor(reading), m_withoutOwn);
        m_myCompliments = new MyComplimentsDialog(*m_own, nullptr, this);
        connect(m_myCompliments, &MyComplimentsDialog::complimentsChanged, this,
                &MainForm::useChangedCompliments);
    }
    return m_myCompliments;
}

void MainForm::ShowMyCompliments() {
    if (m_myCompliments && !m_myCompliments->isVisible())
        delete m_myCompliments;
    MyComplimentsDialog *dialog = myCompliments();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainForm::useChangedCompliments() {
    m_core.OpenDatabase(m_own->exists() ? m_own->path() : m_withoutOwn);
    afterOwnChange(OwnResult{});
}

void MainForm::StartSaver(const QString &argument) {
    m_commands->StartSaver(argument);
}

QString MainForm::ProgramFile(const QString &name) {
    return m_commands->ProgramFile(name, m_core.settings().AppPath);
}

void MainForm::ShellOpenChecked(const QString &target) {
    m_commands->ShellOpenChecked(target);
}

void MainForm::OpenHelp() {
    m_commands->OpenHelp(m_core.settings().AppPath);
}

void MainForm::OpenWebPage() {
    m_commands->OpenWebPage(m_core.settings().AppPath);
}

void MainForm::RemoveKudora() {
    // The icon goes before the final box: the program ends without its usual exit steps.
    if (m_commands->RemoveSettings([this] { emit iconUnwanted(); }))
        emit removed();
}

void MainForm::SetTimerFromPreferences(bool on) {
    m_timed.SetOn(on);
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
    return m_delivery.Deliver(ComplimentSource::TellMeNow);
}

QString MainForm::TypeRestriction() {
    return restrictionDialog()->typeText();
}

void MainForm::PickStarted() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainForm::PickEnded(const PickResult &pick) {
    // The box shows where the pick ended, then appears or goes.
    m_text->setPlainText(pick.text);
    m_text->selectAll();
    m_text->setAlignment(Qt::AlignCenter);
    QTextCursor cursor = m_text->textCursor();
    cursor.clearSelection();
    m_text->setTextCursor(cursor);
    m_text->setVisible(pick.found);
    if (!pick.found)
        showNoHits();
    QApplication::restoreOverrideCursor();
}

void MainForm::Announce(const QString &text) {
    m_announcer->Announce(text);
}

QString MainForm::ShownText() const {
    return m_text->toPlainText();
}

void MainForm::showNoHits() {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox box(QMessageBox::NoIcon, tr("No Hits!"),
                    tr("No compliments found for that criteria"), QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("NoHits"));
    box.exec();
    QApplication::restoreOverrideCursor();
}

void MainForm::onActivate() {
    ++m_activations;
    emit activated();
    m_timed.Apply();
}

void MainForm::firstShowingSoon() {
    // Later, once the program's own request to bring the window forward (made right after it
    // shows or restores the window) has been made: that one gives the first activation itself.
    // A box that holds a compliment already (a notification's, or a timed one that came without
    // the keyboard) is the one the user came for.
    QTimer::singleShot(0, this, [this] {
        if (m_activations > 0 || !m_text->isHidden() || m_loading || m_unloaded ||
            m_activation->expecting() || !isVisible() || isMinimized() ||
            restrictionDialogVisible())
            return;
        onActivate();
    });
}

void MainForm::BringTimedComplimentForward() {
    m_typingPause->stop();
    comeForwardWithTimedCompliment();
}

void MainForm::comeForwardWithTimedCompliment() {
    const auto since = UserIdleTime();
    if (!TypingGuard::MayTakeKeyboard(since)) {
        if (CompositorOwnsWindows())
            comeForwardAfterTyping(*since);
        else
            comeForwardWithoutKeyboard();
        return;
    }
    m_timedAwaitingFocus = true;
    Restore();
}

void MainForm::comeForwardAfterTyping(std::chrono::milliseconds since) {
    // A Wayland compositor gives the keyboard to the window a program brings forward, and
    // offers no way to raise it without: the compliment waits in the box, announced, until
    // the keys the user types can no longer land in it.
    using namespace std::chrono;
    const milliseconds left = std::max(TypingGuard::kTypingPause - since, milliseconds(100));
    m_typingPause->start(left);
}

void MainForm::comeForwardWithoutKeyboard() {
    // No Activate follows: the window does not become the active one. The compliment shown is
    // announced; a click on the window gives it the keyboard.
    if (isMinimized() || isHidden()) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowState(windowState() & ~Qt::WindowMinimized);
        showFromTray();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    if (!RaiseWithoutFocus(windowHandle()))
        raise();
}

void MainForm::reachUserWithoutFocus(bool timed) {
    // Shown but not in front (another workspace, a compositor that keeps the focus where it
    // is): the window asks for attention, and a timed compliment also comes as a notification
    // where a notification service exists, so it is not missed.
    QApplication::alert(this);
    if (!timed || !m_text->isVisible())
        return;
    m_delivery.Notify(m_text->toPlainText(), true);
}

void MainForm::ShowAsItIs() {
    if (isMinimized() || isHidden()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        showFromTray();
    }
    bringForward();
}

void MainForm::bringForward(const QByteArray &startupId) {
    // A Wayland compositor lets no program raise its own window or take the focus; a window
    // mapped anew comes where the user is (the workspace in view), with the focus.
    if (CompositorOwnsWindows() && isVisible() &&
        QGuiApplication::focusWindow() != windowHandle()) {
        hide();
        show();
    }
    // An X11 window manager refuses a program's own request for the focus when the user was
    // busy in another program since; the user's own request goes as a task bar's would.
    if (BringForwardForUser(windowHandle(), startupId))
        return;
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
    // Said before the window goes: a screen reader user would otherwise not know where.
    m_announcer->Announce(
        tr("Kudora is now in the notification area. Start Kudora again to bring it back."));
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

void MainForm::Restore(const QByteArray &startupId) {
    const bool wasHidden = isMinimized() || isHidden();
    if (wasHidden) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        showFromTray();
    }
    // An open dialog the window manager minimised (with the window, as openbox does) comes
    // back over it.
    unminimise(m_preferences);
    unminimise(m_about);
    if (QGuiApplication::focusWindow() == windowHandle()) {
        // The focus never left (some platforms keep it on a hidden window): no focus change
        // will announce the return, so the activation runs here.
        if (wasHidden)
            onActivate();
        return;
    }
    m_activation->Expect();
    bringForward(startupId);
}

bool MainForm::BringOpenRestrictionDialogForward(const QByteArray &startupId) {
    if (!restrictionDialogVisible())
        return false;
    // No Activate: the compliment under the new restriction comes when the dialog closes.
    if (isMinimized() || isHidden()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        showFromTray();
    }
    RestrictionDialog *dialog = m_restriction;
    unminimise(dialog);
    if (!BringForwardForUser(dialog->windowHandle(), startupId)) {
        dialog->raise();
        dialog->activateWindow();
    }
    return true;
}

void MainForm::aboutSpeech() {
    m_core.speech().SpeakText(tr("About the Speech Engine"));
    ShowEngineAbout(m_core.speech(), this, tr("About Speech Engine"));
}

void MainForm::SetEnding() {
    m_unloaded = true;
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
        // A Wayland compositor never says whether it minimised the window, so Qt's state says
        // nothing there: only the focus tells that the user brought it back.
        if (!isMinimized() && !CompositorOwnsWindows())
            firstShowingSoon();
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
    emit exitRequested();
}

// The user's own compliments, from the compliment shown.

void MainForm::buildShownComplimentMenu(QMenu *options) {
    m_shownCommands = std::make_unique<ShownComplimentCommands>(m_core);
    options->addSeparator();
    auto add = [this, options](const char *name, const QString &text, const QKeySequence &keys,
                               bool (MainForm::*handler)()) {
        QAction *action = options->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    QAction *keep =
        add("mnuKeep", tr("&Keep"), QKeySequence(Qt::CTRL | Qt::Key_K), &MainForm::KeepShown);
    QAction *notThisOne = add("mnuNotThisOne", tr("&Not This One"),
                              QKeySequence(Qt::CTRL | Qt::Key_D), &MainForm::NotThisOne);
    QAction *undo = add("mnuUndoNotThisOne", tr("&Undo Not This One"),
                        QKeySequence(QKeySequence::Undo), &MainForm::UndoNotThisOne);
    // Shown greyed where they would do nothing; the keys reach the handlers, which check.
    connect(options, &QMenu::aboutToShow, this, [this, keep, notThisOne, undo] {
        const QString shown = shownCompliment();
        keep->setEnabled(!shown.isEmpty());
        notThisOne->setEnabled(!shown.isEmpty());
        undo->setEnabled(m_shownCommands->CanUndo(shown));
    });
    connect(this, &MainForm::complimentShown, this,
            [this](const QString &text) { m_shownCommands->Shown(text); });
}

QString MainForm::shownCompliment() const {
    return m_text->isVisible() && m_core.session().isOpen() ? m_text->toPlainText() : QString();
}

bool MainForm::afterOwnChange(const OwnResult &result) {
    if (!result.ok()) {
        QMessageBox box(QMessageBox::Warning, tr("Kudora"), result.message, QMessageBox::Ok, this);
        box.exec();
        return false;
    }
    // The type list read again from the own database, the choices kept.
    if (m_restriction && !m_restriction->isVisible()) {
        const QString type = m_restriction->typeText();
        delete m_restriction;
        restrictionDialog()->setTypeText(type);
        restrictionDialog()->selectGender(m_core.settings().Sex);
    }
    return true;
}

bool MainForm::KeepShown() {
    const QString shown = shownCompliment();
    if (shown.isEmpty() || !afterOwnChange(m_shownCommands->Keep(shown)))
        return false;
    const QString note = tr("Kept in %1.").arg(ShownComplimentCommands::FavouritesName());
    m_announcer->Announce(note);
    QToolTip::showText(m_text->mapToGlobal(m_text->rect().center()), note, m_text);
    return true;
}

bool MainForm::NotThisOne() {
    const QString shown = shownCompliment();
    if (shown.isEmpty() || !afterOwnChange(m_shownCommands->NotThisOne(shown)))
        return false;
    const QString note =
        tr("Removed from your compliments. %1 puts it back.")
            .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
    m_announcer->Announce(note);
    QToolTip::showText(m_text->mapToGlobal(m_text->rect().center()), note, m_text);
    return true;
}

bool MainForm::UndoNotThisOne() {
    if (!m_shownCommands->CanUndo(shownCompliment()) || !afterOwnChange(m_shownCommands->Undo()))
        return false;
    m_announcer->Announce(tr("Put back."));
    return true;
}

} // namespace kudora
