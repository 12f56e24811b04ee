// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace kudora {

// A pause of the timed compliments until a local time. It survives a restart as an ISO 8601
// local date-time; one that has already passed, or cannot be read, is no pause.
class TimerPause {
public:
    // The two lengths the pop-up menu offers: an hour from now, and the next 06:00.
    static QDateTime ForAnHour(const QDateTime &now);
    static QDateTime UntilTomorrow(const QDateTime &now);

    void Start(const QDateTime &until) { m_until = until; }
    void End() { m_until = QDateTime(); }
    bool isPaused() const { return m_until.isValid(); }
    QDateTime until() const { return m_until; }
    // Ends the pause once its time has come; true when it ended now.
    bool Expire(const QDateTime &now);

    // "Kudora Timer Paused until 18:30", the time in the locale's short form.
    QString Tip() const;
    // Empty when not paused.
    QString StoredText() const;
    void Restore(const QString &stored, const QDateTime &now);

private:
    QDateTime m_until;
};

} // namespace kudora
