// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build without a window system the saver knows: no other process's windows are visible,
// so the saver neither finds a running one nor draws inside a host.
#include "platform/NativeWindows.h"

namespace kudora {

namespace {

class NoNativeWindows : public NativeWindows {
public:
    bool Exists(const QString &) const override { return false; }
    std::optional<QSize> ClientSize(quint64) const override { return std::nullopt; }
    quint64 DesktopRootWindow() const override { return 0; }
};

} // namespace

std::unique_ptr<NativeWindows> NativeWindows::Create() {
    return std::make_unique<NoNativeWindows>();
}

} // namespace kudora
