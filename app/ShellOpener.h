// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// Opens a file or an address with the program the desktop associates with it. Results follow
// the system's codes: above 32 is success; 2 file not found, 3 path not found, 5 access
// denied, 31 no program for the file.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual int Open(const QString &target) = 0;
};

// Through the desktop's opener, xdg-open, started with an argument list. Its exit status,
// awaited for a moment with the window kept alive, becomes the result.
class XdgShellOpener : public ShellOpener {
public:
    explicit XdgShellOpener(int waitMs = 3000) : m_waitMs(waitMs) {}
    int Open(const QString &target) override;

private:
    int m_waitMs;
};

// The message for a result, empty for success.
QString ShellErrorMessage(int code);

} // namespace kudora
