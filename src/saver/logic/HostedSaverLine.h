// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SaverSettings.h"

#include <QStringList>
#include <optional>

namespace kudora {

// The command line of an XScreenSaver display module, each option with one dash or two:
// "-root" or "-window-id ID" (decimal or 0x hex) says where to draw, XSCREENSAVER_WINDOW
// overrides "-root", and a few options override the stored "Saver" settings for the run. The
// "/S" family of the saver is read elsewhere.
struct HostedSaverLine {
    bool root = false;
    quint64 window = 0;
    std::optional<SaverStyle> saverType;
    // Read as the stored texts are.
    std::optional<double> speed, minutes;
    std::optional<Gender> sex;
    std::optional<bool> randomColors, useVoice;
    QString error;

    // Nothing when the arguments are no module command line at all.
    static std::optional<HostedSaverLine> Parse(const QStringList &arguments,
                                                const QString &environmentWindow);
    // Lays the options over settings just read.
    void Apply(SaverSettings &settings) const;
    // What -type takes, for a person to read: "Bounce, Appear or Scroll".
    static QString TypeChoices();
};

} // namespace kudora
