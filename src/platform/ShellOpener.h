// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// How an attempt to open something ended.
enum class OpenResult {
    Opened,
    FileNotFound,
    PathNotFound,
    AccessDenied,
    NoAssociation,      // no program for it
    InvalidAssociation, // the program chosen for it failed
    UnknownError,
};

// Opens a file or an address with the program the desktop associates with it.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual OpenResult Open(const QString &target) = 0;
};

// Through the desktop's opener, xdg-open, started with an argument list. Its exit status,
// awaited for a moment with the window kept alive, becomes the result.
class XdgShellOpener : public ShellOpener {
public:
    explicit XdgShellOpener(int waitMs = 3000) : m_waitMs(waitMs) {}
    OpenResult Open(const QString &target) override;

private:
    int m_waitMs;
};

// The message the user reads for a result, empty for success.
QString ShellErrorMessage(OpenResult result);

} // namespace kudora
