// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace kudora {

// A last save when the process is ended under the program by a call to exit(): Qt's window
// system plugins end it that way when the display server goes (a crashed X server, a dropped
// remote session), without returning to the program's own end. One at a time; it is given up
// when this object goes, so an ordinary end does not save twice.
class ForcedExitSave {
public:
    explicit ForcedExitSave(std::function<void()> save);
    ~ForcedExitSave();
    ForcedExitSave(const ForcedExitSave &) = delete;
    ForcedExitSave &operator=(const ForcedExitSave &) = delete;

private:
    static void runAtExit();
};

} // namespace kudora
