// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayHost.h"

#include "platform/WindowSystemParts.h"
#include "platform/dbus/StatusNotifierHost.h"

#include <algorithm>
#include <vector>

namespace kudora {

namespace {

// Present while any of its parts is.
class AnyTrayHost : public TrayHost {
public:
    // Takes ownership through the QObject parent, so `part` must be made with new and have no
    // other owner.
    void Add(TrayHost *part) {
        part->setParent(this);
        m_parts.push_back(part);
        connect(part, &TrayHost::hostChanged, this, [this] { update(); });
        // A part can find its host in its own constructor, before the connection above exists;
        // that signal reached nobody, so its state is read here.
        update();
    }
    bool OpensMenu() const override {
        return std::any_of(m_parts.begin(), m_parts.end(),
                           [](const TrayHost *part) { return part->OpensMenu(); });
    }

private:
    void update() {
        // With two parts present, losing one leaves the result true, and setPresent then emits
        // nothing.
        setPresent(std::any_of(m_parts.begin(), m_parts.end(),
                               [](const TrayHost *part) { return part->HostPresent(); }));
    }
    std::vector<TrayHost *> m_parts;
};

} // namespace

std::unique_ptr<TrayHost> TrayHost::ForSession() {
    auto any = std::make_unique<AnyTrayHost>();
    any->Add(new StatusNotifierHost);
    // Null where the window system has no tray of its own; release() leaves the parent as sole
    // owner.
    if (auto own = WindowSystemTrayHost())
        any->Add(own.release());
    return any;
}

} // namespace kudora
