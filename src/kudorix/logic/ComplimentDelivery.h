// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace kudora {

class ComplimentNotifier;
class DeliveryWindow;
class KudorixCore;

// Where a request for a compliment came from.
enum class ComplimentSource {
    TellMeNow,       // the button, or Enter in the window
    Activation,      // the window became the active one, brought forward by the program
    IconClick,       // the window back; its activation brings the compliment
    IconDoubleClick, // a compliment, and the window back
    ShowCompliment,  // the icon's menu: the same
    Timer,           // a timed compliment is due: in the window or as a notification
    AnotherOne,      // chosen on a notification: the next one as a notification too
    SecondStart,     // the program started again: the window back, as for the icon's click
};

// The one road every compliment takes, whatever asked for it: it picks (the core remembers
// what it picked), has the window answer the pick, announces and speaks what was found, and
// decides whether it goes to the window or to a desktop notification.
class ComplimentDelivery : public QObject {
    Q_OBJECT
public:
    explicit ComplimentDelivery(KudorixCore &core, QObject *parent = nullptr);

    // The window that shows compliments, once it exists; null: none.
    void SetWindow(DeliveryWindow *window) { m_window = window; }
    // Where notifications go, asked for when a compliment first goes to one: most users never
    // turn that on. Without one, none is shown.
    void SetNotifier(std::function<ComplimentNotifier &()> notifier) {
        m_notifier = std::move(notifier);
    }
    // The program ends: notifications and what their answers ask for are left alone.
    void Stop();

    // Shows `compliment` as a notification. `alsoInWindow`: the window shows it too, so a
    // notification service that fails asks for nothing more.
    void Notify(const QString &compliment, bool alsoInWindow);

public slots:
    // Delivers a compliment as `source` asks. `startupId`: a second start's launch id, if it
    // had one. True when a compliment was picked and shown.
    bool Deliver(ComplimentSource source, const QByteArray &startupId = QByteArray());
    // The notification was clicked: the window comes, showing what it shows.
    void NotificationOpened();
    // No notification service took the compliment; the window shows it unless it does already.
    void NotificationFailed(const QString &reason);

signals:
    // A compliment was picked, shown and, where the voice is on, spoken.
    void complimentShown(const QString &text);

private:
    // Picks under the window's restriction; the window answers the result. False when nothing
    // was found or there is nothing to pick from.
    bool tell();
    // A compliment as a notification; the window stays where it is.
    bool tellAsNotification();
    // The window back, unless the open restriction dialog is all that comes.
    void restore(const QByteArray &startupId);

    KudorixCore &m_core;
    std::function<ComplimentNotifier &()> m_notifier;
    DeliveryWindow *m_window = nullptr;
    QString m_told; // the compliment found last
    bool m_stopped = false;
    bool m_notifyFailureReported = false;
    // The notification shown last repeats what the window shows.
    bool m_notifyingAlsoInWindow = false;
};

} // namespace kudora
