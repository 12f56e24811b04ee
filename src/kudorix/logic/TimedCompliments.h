// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kudorix/logic/ComplimentTimer.h"

#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>

namespace kudora {

class KudorixServices;
struct MainSettings;

// The compliments that come by themselves: the minute tick, the pause, the wait for a quiet
// minute and the hand-over to desktop notifications. It says what the icon's tip and check
// mark show and when a compliment is due; the window picks and shows it.
class TimedCompliments : public QObject {
    Q_OBJECT
public:
    // Takes up a pause the settings kept, if it still lies ahead.
    TimedCompliments(MainSettings &values, KudorixServices &services, QObject *parent = nullptr);

    // Where a timed compliment would appear, asked when a quiet minute is waited for.
    void SetScreenQuery(std::function<QRect()> screen) { m_screen = std::move(screen); }

    // Starts or stops the minute tick as "TimerOn" says, with a fresh count; says the tip.
    void Apply();
    // The timer turned on or off by the user: a pause ends when it changes.
    void SetOn(bool on);
    // One minute passed.
    void Tick();
    // Holds the timed compliments back until `until` (local time), while the timer is on.
    void Pause(const QDateTime &until);
    void PauseForAnHour();
    void PauseUntilTomorrow();
    void Resume();
    // Shows `compliment` as a notification. `alsoInWindow`: the window shows it too, so a
    // notification service that fails asks for nothing more.
    void Notify(const QString &compliment, bool alsoInWindow);
    // The program ends: nothing more is due, and late answers of the notifier are ignored.
    void Stop();

    bool on() const;
    bool paused() const { return m_state.pause().isPaused(); }
    bool running() const { return m_timer.isActive(); }
    QString tip() const { return m_state.tip(); }
    // The pause in its stored form; empty when none.
    QString storedPause() const { return m_state.pause().StoredText(); }
    const ComplimentTimer &state() const { return m_state; }
    QTimer &timer() { return m_timer; }

signals:
    void tipChanged(const QString &tip);
    // The timer's check mark, after a change by the user.
    void checkedChanged(bool on);
    // A compliment is due: in the window, or as a notification.
    void dueInWindow();
    void dueAsNotification();
    // The notification was clicked: the window comes, showing what it shows.
    void notificationOpened();
    // "Another one" was chosen on the notification.
    void anotherOneWanted();
    // No notification service took a compliment the window does not show: the window must.
    void windowWanted();

private:
    void connectNotifier();
    void onNotifyFailed(const QString &reason);
    bool mustWait();

    MainSettings &m_values;
    KudorixServices &m_services;
    ComplimentTimer m_state;
    QTimer m_timer;
    std::function<QRect()> m_screen;
    bool m_notifierConnected = false;
    bool m_notifyFailureReported = false;
    // The notification shown last repeats what the window shows.
    bool m_notifyingAlsoInWindow = false;
    bool m_stopped = false;
};

} // namespace kudora
