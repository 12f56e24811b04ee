// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComplimentNotifier.h"

#include <optional>

class QDBusPendingCallWatcher;

namespace kudora {

// org.freedesktop.Notifications on the session bus. Answers are awaited without blocking, and
// the action signals are taken only from the service that owns the name.
class FreedesktopNotifier : public ComplimentNotifier {
    Q_OBJECT
public:
    // `icon`: an icon name of the theme, or an image file.
    explicit FreedesktopNotifier(QString icon, QObject *parent = nullptr);
    void Show(const QString &compliment) override;
    // The notification now shown, 0 when none.
    uint shownId() const { return m_id; }

private slots:
    void onActionInvoked(uint id, const QString &key);
    void onClosed(uint id, uint reason);

private:
    void notify(const QString &compliment);

    QString m_icon;
    uint m_id = 0;
    std::optional<bool> m_markup; // whether the service reads the body as markup
};

} // namespace kudora
