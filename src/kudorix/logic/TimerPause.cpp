// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/logic/TimerPause.h"

#include <QCoreApplication>
#include <QLocale>

namespace kudora {

namespace {
constexpr int kMorningHour = 6;
}

QDateTime TimerPause::ForAnHour(const QDateTime &now) {
    return now.addSecs(60 * 60);
}

QDateTime TimerPause::UntilTomorrow(const QDateTime &now) {
    // After midnight "tomorrow" is still the coming morning, not the one a day later.
    QDateTime morning(now.date(), QTime(kMorningHour, 0));
    if (morning <= now)
        morning = QDateTime(now.date().addDays(1), QTime(kMorningHour, 0));
    return morning;
}

bool TimerPause::Expire(const QDateTime &now) {
    if (!isPaused() || now < m_until)
        return false;
    End();
    return true;
}

QString TimerPause::Tip() const {
    return QCoreApplication::translate("TimerPause", "Kudora Timer Paused until ") +
           QLocale().toString(m_until.time(), QLocale::ShortFormat);
}

QString TimerPause::StoredText() const {
    return isPaused() ? m_until.toString(Qt::ISODate) : QString();
}

void TimerPause::Restore(const QString &stored, const QDateTime &now) {
    QDateTime until = QDateTime::fromString(stored.trimmed(), Qt::ISODate);
    // A stored time is local time, whatever zone the text may name.
    if (until.isValid())
        until = until.toLocalTime();
    m_until = until.isValid() && until > now ? until : QDateTime();
}

} // namespace kudora
