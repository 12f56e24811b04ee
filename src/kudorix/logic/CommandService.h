// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace kudora {

// What the running program does for a command from the bus; the windows answer it.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // `startupId`: the launch's startup notification id, empty when none came.
    virtual void Show(const QByteArray &startupId) = 0;
    virtual void TellMeNow() = 0;
    // False when the timer is off, so there is nothing to pause.
    virtual bool PauseUntil(const QDateTime &until) = 0;
    virtual bool PauseUntilTomorrow() = 0;
    virtual void Resume() = 0;
    virtual void SetTimer(bool on) = 0;
    virtual void Quit() = 0;

    virtual bool timerOn() const = 0;
    virtual QDateTime pausedUntil() const = 0; // invalid: no pause
    virtual QString compliment() const = 0;    // the one the window shows, empty for none
    virtual QDateTime now() const = 0;
    // The program is ending: it takes no more commands.
    virtual bool ending() const = 0;
};

// The running program on the session bus: org.kudora.Kudorix at /org/kudora/Kudorix. Only the
// user's own session reaches a session bus, but what a caller passes is still checked.
class CommandService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kudora.Kudorix")
    Q_PROPERTY(bool TimerOn READ timerOn SCRIPTABLE true)
    // ISO 8601 with the offset from UTC; empty when not paused.
    Q_PROPERTY(QString PausedUntil READ pausedUntil SCRIPTABLE true)
    Q_PROPERTY(QString Compliment READ compliment SCRIPTABLE true)
public:
    explicit CommandService(CommandTarget &target, QObject *parent = nullptr);
    ~CommandService() override;

    // Takes the bus name and puts the object on the session bus. False, with `error` set, when
    // there is no session bus or the name is another's.
    bool Publish(QString *error = nullptr);
    // Gives the name up: from now on a start takes it, and a waiting --quit sees the end.
    void Withdraw();

    // The window shows `text`: says so on the bus, with the properties that changed.
    void AnnounceCompliment(const QString &text);
    // Something a property shows may have changed (the timer, a pause).
    void Refresh();

    bool timerOn() const;
    QString pausedUntil() const;
    QString compliment() const;

    static QString PauseText(const QDateTime &until);

public slots:
    Q_SCRIPTABLE void Show();
    Q_SCRIPTABLE void ShowWithStartupId(const QString &startupId);
    Q_SCRIPTABLE void TellMeNow();
    Q_SCRIPTABLE void Pause(int seconds);
    Q_SCRIPTABLE void PauseUntilTomorrow();
    Q_SCRIPTABLE void SetTimer(bool on);
    Q_SCRIPTABLE void Quit();

signals:
    Q_SCRIPTABLE void ComplimentShown(const QString &text);

private:
    bool refuseWhileEnding();
    void refuseTimerOff();

    CommandTarget &m_target;
    bool m_published = false;
    // What the properties said last, so that only a change is announced.
    bool m_timerOn = false;
    QString m_pausedUntil;
    QString m_compliment;
};

} // namespace kudora
