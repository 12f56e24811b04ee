// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/ProgramCommands.h"

#include "KudoraVersion.h"
#include "base/PathText.h"
#include "compliments/DatabaseLocator.h"
#include "kudorix/logic/RemovalAdvice.h"
#include "platform/SessionAutostart.h"
#include "platform/ShellOpener.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace kudora {

// Starts the saver, opens documents and addresses through the desktop, and erases the stored
// settings. OpenHelp and OpenWebPage both end in ShellOpenChecked, which turns a failed opening
// into a box; ProgramFile finds the document they hand to it. Removal runs as confirmRemoval,
// removeAll and reportRemoval, in the order RemoveSettings sets, with the list of leftovers passed
// from the second to the third. The opener, autostart, store and parent widget are held by
// reference, so they must outlive this object. Boxes run through exec(), so a call that shows one
// returns only once it is answered.
ProgramCommands::ProgramCommands(Folders folders, ShellOpener &opener, SessionAutostart &autostart,
                                 SettingsStore &store, QWidget &parent)
    : m_folders(std::move(folders)), m_opener(opener), m_autostart(autostart), m_store(store),
      m_parent(parent) {}

// Asked afresh for each box, because the window may be hidden or shown between two commands. With
// a null parent the box is a top-level window of its own.
QWidget *ProgramCommands::boxParent() const {
    return m_parent.isVisible() ? &m_parent : nullptr;
}

void ProgramCommands::StartSaver(const QString &argument) {
    const QString folder = m_folders.system.isEmpty() ? m_folders.program : m_folders.system;
    const QString saver = FileInFolder(folder, QStringLiteral("kudora-saver"));
    // One program and its argument, never a shell string; nobody waits for it.
    if (!QProcess::startDetached(saver, {argument})) {
        QMessageBox box(QMessageBox::Warning,
                        QCoreApplication::translate("ProgramCommands", "Kudora"),
                        QCoreApplication::translate("ProgramCommands",
                                                    "The screen saver could not be started:\n%1")
                            .arg(saver),
                        QMessageBox::Ok, boxParent());
        box.exec();
    }
}

// The folder outranks the language: for "KUDORIX.html" in German, a plain page in the stored
// folder wins over "KUDORIX.de.html" beside the program. Up to six paths are tried, two for each
// of the three folders.
QString ProgramCommands::ProgramFile(const QString &name, const QString &appPath) const {
    const QString stored = FileInFolder(appPath, name);
    // The stored folder is a default until the first exit, and an installed program keeps its
    // documents apart from its executable: its own folders come next.
    for (const QString &candidate :
         {stored, QDir(m_folders.program).filePath(name), QDir(m_folders.data).filePath(name)}) {
        const QString translated = InLanguage(candidate, m_folders.language);
        if (!translated.isEmpty() && QFileInfo(translated).isFile())
            return translated;
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile())
            return candidate;
    }
    // Nothing was found, so this path names no existing file; callers must not take the result as
    // proof that there is one.
    return stored;
}

void ProgramCommands::ShellOpenChecked(const QString &target) {
    // An empty message stands for success and ends the call without a box.
    const QString message = ShellErrorMessage(m_opener.Open(target));
    if (message.isEmpty())
        return;
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("ProgramCommands", "Kudora"),
                    message, QMessageBox::Ok, boxParent());
    box.setObjectName(QStringLiteral("ShellError"));
    box.exec();
}

void ProgramCommands::OpenHelp(const QString &appPath) {
    ShellOpenChecked(ProgramFile(QStringLiteral("KUDORIX.html"), appPath));
}

void ProgramCommands::OpenWebPage(const QString &appPath) {
    const QString address = QStringLiteral(KUDORA_HOME_PAGE);
    // The address is fixed when the program is built; the local page, and with it `appPath`,
    // matters only when that address is empty.
    ShellOpenChecked(address.isEmpty() ? ProgramFile(QStringLiteral("Kudora.html"), appPath)
                                       : address);
}

bool ProgramCommands::confirmRemoval() {
    QMessageBox question(
        QMessageBox::Question, QCoreApplication::translate("ProgramCommands", "Warning"),
        QCoreApplication::translate(
            "ProgramCommands",
            "Are you sure you want to remove the Kudora settings from your computer?"),
        QMessageBox::Yes | QMessageBox::No, boxParent());
    question.setObjectName(QStringLiteral("RemoveQuestion"));
    // Enter therefore confirms the removal, while any result other than Yes, such as closing the
    // box, leaves everything in place.
    question.setDefaultButton(QMessageBox::Yes);
    return question.exec() == QMessageBox::Yes;
}

// The two removals do not depend on each other: when the first fails, the second is still tried.
// Each failure adds one entry, so an empty list means that both succeeded.
QStringList ProgramCommands::removeAll() {
    QStringList left;
    if (!m_autostart.Disable())
        left << QCoreApplication::translate("ProgramCommands", "the session start entry");
    const QString application = QString::fromLatin1(SettingsStore::kApplication);
    if (!m_store.DeleteAppSettings(application))
        left << QDir::toNativeSeparators(SettingsStore::Location(application));
    return left;
}

void ProgramCommands::reportRemoval(const QStringList &left) {
    // Saying "removed" while something stayed would be untrue: what stayed is said instead.
    const bool removedAll = left.isEmpty();
    // The advice is looked up only when nothing is left; otherwise the leftovers are listed, one
    // to a line.
    QMessageBox done(
        removedAll ? QMessageBox::Information : QMessageBox::Warning,
        removedAll ? QCoreApplication::translate("ProgramCommands", "Removal complete")
                   : QCoreApplication::translate("ProgramCommands", "Kudora"),
        removedAll
            ? RemovalAdvice::Find(m_folders.program, QStringLiteral(KUDORA_INSTALLED_BIN_DIR))
                  .CompletionText()
            : QCoreApplication::translate("ProgramCommands",
                                          "Some Kudora settings could not be removed:\n%1")
                  .arg(left.join(u'\n')),
        QMessageBox::Ok, boxParent());
    done.setObjectName(removedAll ? QStringLiteral("RemoveDone") : QStringLiteral("RemoveFailed"));
    done.exec();
}

} // namespace kudora
