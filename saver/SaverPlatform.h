// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace kudora {

// What the saver asks of the operating system. Linux answers as the NT family does: the
// desktop's own locker owns passwords, so the saver asks none and tells nobody it runs.
class SaverPlatform {
public:
    static constexpr int kNtFamily = 2;
    static constexpr int kWin9xFamily = 1;

    virtual ~SaverPlatform() = default;
    virtual int PlatformId() const = 0;
    // A registry value as text ("" when there is none); 32-bit numbers as "000"-padded decimals.
    virtual QString ReadRegistryValue(quint32 root, const QString &subKey,
                                      const QString &valueName) const = 0;
    // True lets the saver close.
    virtual bool VerifyPassword(QWidget *window) = 0;
    virtual void ChangePassword(qint32 parentHandle) = 0;
    virtual void SetScreenSaverRunning(bool running) = 0;

    static std::unique_ptr<SaverPlatform> Create();
};

// The registry's form of a 32-bit number: decimal, at least three digits.
QString FormatRegistryDword(quint32 value);

class LinuxSaverPlatform : public SaverPlatform {
public:
    int PlatformId() const override { return kNtFamily; }
    QString ReadRegistryValue(quint32, const QString &, const QString &) const override {
        return {}; // no registry here
    }
    bool VerifyPassword(QWidget *) override { return true; }
    void ChangePassword(qint32) override {}
    void SetScreenSaverRunning(bool) override {}
};

} // namespace kudora
