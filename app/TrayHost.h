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
    virtual bool HostPresent() const = 0;

    // The hosts of this session: StatusNotifierItem hosts on the session bus, and XEmbed trays
    // where the program runs on X11.
    static std::unique_ptr<TrayHost> ForSession();

signals:
    void hostChanged(bool present);
};

// A host that is always there or never: for tests and for platforms without one.
class FixedTrayHost : public TrayHost {
public:
    explicit FixedTrayHost(bool present) : m_present(present) {}
    bool HostPresent() const override { return m_present; }
    void Set(bool present) {
        if (present == m_present)
            return;
        m_present = present;
        emit hostChanged(present);
    }

private:
    bool m_present;
};

} // namespace kudora
