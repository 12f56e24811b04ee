// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QWidget;

namespace kudora {

class SaverPlatform;

// The password question on closing, where the system makes a screen saver ask it (see
// SaverPlatform): asked of the platform at each start, and the system told while the saver runs.
class PasswordGate {
public:
    // The platform as the process holds it now: a test may put another in its place.
    explicit PasswordGate(const std::unique_ptr<SaverPlatform> &platform) : m_platform(platform) {}

    void Begin();
    // True when the saver may close: no password is asked, or the right one was given. The
    // pointer shows while it is asked.
    bool MayClose(QWidget &window);
    void End();

private:
    const std::unique_ptr<SaverPlatform> &m_platform;
    bool m_asks = false;
};

} // namespace kudora
