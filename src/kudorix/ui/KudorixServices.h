// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/RandomSource.h"
#include "kudorix/logic/KudorixOptions.h"

#include <memory>

namespace kudora {

// The services the main program reaches its desktop through, made in one place: those the
// options name (a test's stand-ins, a port's own) are used, and the session's are made for the
// rest. The quiet-time probe and the notifier are made when first asked for: most users never
// turn on what needs them.
class KudorixServices {
public:
    explicit KudorixServices(const KudorixOptions &options);
    ~KudorixServices();

    SessionAutostart &autostart() const { return *m_autostart; }
    FontChooser &fonts() const { return *m_fonts; }
    ShellOpener &opener() const { return *m_opener; }
    TrayHost &trayHost() const { return *m_trayHost; }
    RandomSource &random() const { return *m_random; }
    QuietTimeProbe &quietTimes();
    ComplimentNotifier &notifier();
    // The local time of day, or the options' clock.
    QDateTime now() const;

private:
    KudorixOptions m_options;
    ClockSeededRandom m_ownRandom;
    std::unique_ptr<SessionAutostart> m_ownAutostart;
    std::unique_ptr<FontChooser> m_ownFonts;
    std::unique_ptr<ShellOpener> m_ownOpener;
    std::unique_ptr<TrayHost> m_ownTrayHost;
    std::unique_ptr<QuietTimeProbe> m_ownQuietTimes;
    std::unique_ptr<ComplimentNotifier> m_ownNotifier;
    SessionAutostart *m_autostart;
    FontChooser *m_fonts;
    ShellOpener *m_opener;
    TrayHost *m_trayHost;
    RandomSource *m_random;
    QuietTimeProbe *m_quietTimes;
    ComplimentNotifier *m_notifier;
};

} // namespace kudora
