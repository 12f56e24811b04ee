// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/OwnCompliments.h"

namespace kudora::OwnDatabaseFile {

// Every compliment and type of the database at `path`, compliments in Number order and
// numbered again 1..N in that order. `own`: the file is the user's own, and a fault says so.
OwnResult Read(const QString &path, bool own, OwnContent &content);

// Writes `content` whole to a new file beside `path`, flushed to the drive, and puts it in
// place with one rename: `path` is the old database or the new one, never half of one. The
// folder is made when missing. On a fault the file at `path` is left as it was.
OwnResult Write(const QString &path, const OwnContent &content);

} // namespace kudora::OwnDatabaseFile
