// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/KudorixServices.h"

#include "kudorix/ui/FontChooser.h"
#include "platform/QuietTimeProbe.h"
#include "platform/SessionAutostart.h"
#include "platform/ShellOpener.h"
#include "platform/TrayHost.h"
#include "platform/dbus/FreedesktopNotifier.h"

namespace kudora {

namespace {

// The given service, or one made by `make` and kept in `own`.
template <typename Service, typename Make>
Service *givenOrOwn(Service *given, std::unique_ptr<Service> &own, Make make) {
    // A given service stays the caller's: own remains empty, make is not run, and the service must
    // outlive this object.
    if (given)
        return given;
    own = make();
    return own.get();
}

} // namespace

// Relies on the order of the members in the header: the owning pointers and m_ownRandom are
// declared before the plain pointers, so they exist by the time givenOrOwn fills them. Moving them
// below would break this.
KudorixServices::KudorixServices(const KudorixOptions &options)
    : m_options(options),
      m_autostart(givenOrOwn(options.autostart, m_ownAutostart,
                             [] {
                                 auto autostart = std::make_unique<XdgSessionAutostart>();
                                 // An older version's entry goes on starting the program.
                                 autostart->CarryOverOldEntry();
                                 return autostart;
                             })),
      m_fonts(givenOrOwn(options.fonts, m_ownFonts,
                         [] { return std::make_unique<DialogFontChooser>(); })),
      m_opener(givenOrOwn(options.opener, m_ownOpener,
                          [] { return std::make_unique<XdgShellOpener>(); })),
      m_trayHost(
          givenOrOwn(options.trayHost, m_ownTrayHost, [] { return TrayHost::ForSession(); })),
      m_random(options.random ? options.random : &m_ownRandom), m_quietTimes(options.quietTimes),
      m_notifier(options.notifier) {}

// Defined here, where the included headers make the service types complete, as the unique pointers
// need to delete them.
KudorixServices::~KudorixServices() = default;

QuietTimeProbe &KudorixServices::quietTimes() {
    // Null means that the options named no probe and none has been made yet. Later calls find the
    // pointer set and return the same probe.
    if (!m_quietTimes) {
        m_ownQuietTimes = QuietTimeProbe::ForSession();
        m_quietTimes = m_ownQuietTimes.get();
    }
    return *m_quietTimes;
}

ComplimentNotifier &KudorixServices::notifier() {
    if (!m_notifier) {
        // The icon the package installs in the icon theme.
        m_ownNotifier = std::make_unique<FreedesktopNotifier>(QStringLiteral("kudorix"));
        m_notifier = m_ownNotifier.get();
    }
    return *m_notifier;
}

// Uses the stored copy of the options, so a clock function given there is asked afresh at each
// call.
QDateTime KudorixServices::now() const {
    return m_options.clock ? m_options.clock() : QDateTime::currentDateTime();
}

} // namespace kudora
