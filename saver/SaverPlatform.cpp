// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaverPlatform.h"

namespace kudora {

QString FormatRegistryDword(quint32 value) {
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

std::unique_ptr<SaverPlatform> SaverPlatform::Create() {
    return std::make_unique<LinuxSaverPlatform>();
}

} // namespace kudora
