// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NativeWindows.h"

#include <QMap>
#include <QStringList>

namespace kudora::test {

// Other programs' windows as the test sets them, at any moment: the captions that exist, and
// host windows with their inner sizes.
class StandInNativeWindows : public NativeWindows {
public:
    QStringList captions;
    QMap<quint64, QSize> sizes;
    quint64 root = 0;

    bool Exists(const QString &caption) const override { return captions.contains(caption); }
    std::optional<QSize> ClientSize(quint64 window) const override {
        const auto it = sizes.find(window);
        return it == sizes.end() ? std::nullopt : std::optional<QSize>(*it);
    }
    quint64 DesktopRootWindow() const override { return root; }
};

} // namespace kudora::test
