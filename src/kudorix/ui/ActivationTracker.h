// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace kudora {

// Decides when the main window's getting the focus is an Activate: when the program itself
// brought it forward, or when one of its dialogs hands the focus back; not when the user
// switches in from another program. A request the window manager refuses must not make a
// later switch count: the expectation ends with the next focus change, or after a short time.
class ActivationTracker : public QObject {
    Q_OBJECT
public:
    // How long a request to bring the window forward waits for the window manager's answer.
    static constexpr int kWaitMs = 1500;

    // `mainWindow`: the window whose focus counts. `isOwnDialog`: whether leaving a window for
    // the main window is an Activate (one of the program's dialogs; not a message box, a menu
    // or another program's window).
    ActivationTracker(std::function<QWindow *()> mainWindow,
                      std::function<bool(QWindow *)> isOwnDialog, int waitMs = kWaitMs,
                      QObject *parent = nullptr);

    // The program is bringing the main window forward now.
    void Expect();
    bool expecting() const { return m_timeout.isActive(); }
    // The program's focus went to `window`; null when it went to no window of the program.
    void FocusChanged(QWindow *window);

signals:
    // `withFocus` false: the window was brought forward but the focus never came (a
    // compositor that does not hand it over, focus-stealing prevention); the window is shown
    // all the same, so that is its Activate too.
    void activated(bool withFocus);

private:
    std::function<QWindow *()> m_mainWindow;
    std::function<bool(QWindow *)> m_isOwnDialog;
    int m_waitMs;
    QTimer m_timeout;
    QPointer<QWindow> m_last;
};

} // namespace kudora
