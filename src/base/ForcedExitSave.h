// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace kudora {

// A last save when the process is ended under the program: Qt's window system plugins end it
// when the display server goes (a crashed X server or compositor, a dropped remote session, a
// Wayland logout), without returning to the program's own end. The X11 plugin calls exit(),
// which runs this save as an exit handler; the Wayland plugin calls _exit(), which runs none,
// so the save runs as it says why it ends. One at a time; it is given up when this object
// goes, so an ordinary end does not save twice.
class ForcedExitSave {
public:
    explicit ForcedExitSave(std::function<void()> save);
    ~ForcedExitSave();
    ForcedExitSave(const ForcedExitSave &) = delete;
    ForcedExitSave &operator=(const ForcedExitSave &) = delete;

    // Whether a message of Qt's is its last before it ends the process for a lost display.
    static bool AnnouncesLostDisplay(const QString &message);

private:
    static void runPendingSave();
    static void watchMessages(QtMsgType type, const QMessageLogContext &context,
                              const QString &message);

    QtMessageHandler m_previousHandler;
};

} // namespace kudora
