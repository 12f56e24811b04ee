// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/logic/SaverPlatform.h"

namespace kudora {

std::unique_ptr<SaverPlatform> SaverPlatform::Create() {
    return std::make_unique<LinuxSaverPlatform>();
}

} // namespace kudora
