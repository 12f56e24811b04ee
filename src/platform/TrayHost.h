// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

namespace kudora {

// Whether the desktop has a notification area at this moment, and word when one appears or
// goes. At login the panel often starts after the programs of the session, and a panel can be
// restarted: the answer is never decided once.
class TrayHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool HostPresent() const { return m_present; }
    // Whether an icon made now is a StatusNotifierItem, whose menu the host opens from what the
    // program exports over D-Bus, rather than an XEmbed icon that reports the right click. Qt
    // settles this when the first icon is made, by the same test.
    virtual bool OpensMenu() const { return false; }

    // The hosts of this session: StatusNotifierItem hosts on the session bus, and XEmbed trays
    // where the program runs on X11.
    static std::unique_ptr<TrayHost> ForSession();

signals:
    void hostChanged(bool present);

protected:
    // Records what the watching found; hostChanged only when it differs from before.
    void setPresent(bool present) {
        if (present == m_present)
            return;
        m_present = present;
        emit hostChanged(present);
    }

private:
    bool m_present = false;
};

// A host that is always there or never: for tests and for platforms without one.
class FixedTrayHost : public TrayHost {
public:
    explicit FixedTrayHost(bool present, bool opensMenu = false) : m_opensMenu(opensMenu) {
        setPresent(present);
    }
    void Set(bool present) { setPresent(present); }
    bool OpensMenu() const override { return m_opensMenu; }

private:
    bool m_opensMenu;
};

} // namespace kudora
