// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <memory>

class QWidget;

namespace kudora {

// What the saver asks of the operating system. Where the system makes a screen saver ask for
// the password itself (Windows 95 and 98), a port answers here; on Linux the desktop's own
// locker owns passwords, so the saver asks none and tells nobody it runs.
class SaverPlatform {
public:
    virtual ~SaverPlatform() = default;
    // Whether the saver must ask for the user's password before it closes, and tell the system
    // while it runs.
    virtual bool AsksPasswordOnClose() const = 0;
    // True lets the saver close.
    virtual bool VerifyPassword(QWidget *window) = 0;
    virtual void ChangePassword(qint32 parentHandle) = 0;
    virtual void SetScreenSaverRunning(bool running) = 0;

    static std::unique_ptr<SaverPlatform> Create();
};

class LinuxSaverPlatform : public SaverPlatform {
public:
    bool AsksPasswordOnClose() const override { return false; }
    bool VerifyPassword(QWidget *) override { return true; }
    void ChangePassword(qint32) override {}
    void SetScreenSaverRunning(bool) override {}
};

} // namespace kudora
