/*
 * Joins the kinds of tray host a session can have into one answer: present while at least one part
 * is. ForSession builds the parts, and every change in a part leads to a fresh look at all of
 * them.
 */
#include "TrayHost.h"

#include "StatusNotifierHost.h"
#include "XEmbedTrayHost.h"

#include <QGuiApplication>
#include <vector>

namespace kudora {

namespace {

// Present while any of its parts is.
class AnyTrayHost : public TrayHost {
public:
    void Add(TrayHost *part) {
        part->setParent(this);
        m_parts.push_back(part);
        connect(part, &TrayHost::hostChanged, this, [this] { update(); });
        // Sets the starting state without a signal.
        m_present = HostPresent();
    }
    bool HostPresent() const override {
        for (const TrayHost *part : m_parts) {
            if (part->HostPresent())
                return true;
        }
        return false;
    }

private:
    void update() {
        const bool present = HostPresent();
        // One host leaving while another stays changes nothing for listeners, so no signal goes
        // out.
        if (present == m_present)
            return;
        m_present = present;
        emit hostChanged(present);
    }
    std::vector<TrayHost *> m_parts;
    bool m_present = false;
};

} // namespace

std::unique_ptr<TrayHost> TrayHost::ForSession() {
    auto any = std::make_unique<AnyTrayHost>();
    any->Add(new StatusNotifierHost);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto *xembed = new XEmbedTrayHost;
        // Without a connection to the X server this part could report nothing, so it is dropped
        // before it gets a parent.
        if (xembed->isConnected())
            any->Add(xembed);
        else
            delete xembed;
    }
    return any;
}

} // namespace kudora
