// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kudora {

// Both programs count the minutes between timed compliments with a timer that fires once a
// minute.
inline constexpr int kMinuteTickMs = 60000;

} // namespace kudora
