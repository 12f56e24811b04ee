// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only to make the precompiled Qt headers that every test program reuses.
