/*
 * Shows a tray icon with a pop-up menu and turns clicks on either into signals, without acting on
 * them. The constructor builds the menu and the still hidden icon; Add shows the icon, Modify
 * changes its tip while it is added, and Delete hides it so that Add can show it again. The menu
 * is not attached to the icon: a context click only emits contextRequested, and the receiver opens
 * the menu by calling PopUp with the timer's present state.
 */
#include "TrayController.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace kudora {

TrayController::TrayController(const QIcon &icon, QObject *parent)
    : QObject(parent), m_menu(new QMenu) {
    m_menu->setObjectName(QStringLiteral("mnuPopUp"));
    // Connects the action straight to the given signal; the checked flag that triggered carries is
    // dropped because these signals take no argument.
    auto item = [this](const char *name, const QString &text, void (TrayController::*signal)()) {
        QAction *action = m_menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, signal);
        return action;
    };
    item("mnuPopShow", QStringLiteral("Show &Compliment"), &TrayController::showCompliment);
    m_timer = item("mnuPopTimer", QStringLiteral("&Timer On"), &TrayController::timerToggled);
    m_timer->setCheckable(true);
    // A click flips the mark before timerToggled is emitted, and the signal does not carry the new
    // state. PopUp sets the mark again at each opening.
    m_timer->setChecked(true);
    item("mnuPopSaver", QStringLiteral("&Start Screen Saver"), &TrayController::startSaver);
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuSepBar2"));
    item("mnuPopSaverSetup", QStringLiteral("Screen Sa&ver Setup..."), &TrayController::saverSetup);
    item("mnuPopPref", QStringLiteral("&Preferences..."), &TrayController::preferences);
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
    item("mnuPopClose", QStringLiteral("&Close"), &TrayController::closeProgram);

    m_icon = new QSystemTrayIcon(icon, this);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                switch (reason) {
                case QSystemTrayIcon::Trigger:
                    emit clicked();
                    break;
                case QSystemTrayIcon::DoubleClick:
                    emit doubleClicked();
                    break;
                case QSystemTrayIcon::Context:
                    emit contextRequested();
                    break;
                default:
                    break;
                }
            });
}

TrayController::~TrayController() {
    Delete();
    // The menu has no parent, since a QMenu accepts only a widget as one, so it is deleted by
    // hand. The icon is a child of this object and goes with it.
    delete m_menu;
}

bool TrayController::Available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayController::Add(const QString &tip) {
    m_tip = tip;
    m_icon->setToolTip(tip);
    m_icon->show();
    m_added = true;
}

void TrayController::Modify(const QString &tip) {
    // Changing the tip of an icon not yet added has no effect: Add brings its own tip.
    if (!m_added)
        return;
    m_tip = tip;
    m_icon->setToolTip(tip);
}

void TrayController::Delete() {
    if (m_icon)
        m_icon->hide();
    m_added = false;
}

bool TrayController::isShown() const {
    return m_added && m_icon->isVisible();
}

void TrayController::PopUp(bool timerOn) {
    // setChecked does not emit triggered, so bringing the mark up to date never raises
    // timerToggled.
    m_timer->setChecked(timerOn);
    m_menu->popup(QCursor::pos());
}

} // namespace kudora
