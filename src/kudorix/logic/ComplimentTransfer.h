// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compliments/OwnCompliments.h"

namespace kudora {

// The user's compliments to and from kudora-db's text form, so a list made in an editor, or
// kept from another machine, comes in, and the list in force goes out to be edited or kept.
namespace ComplimentTransfer {

QString ToText(const OwnContent &content);
// Writes the text form of `content` to `path`, whole or not at all.
OwnResult Export(const OwnContent &content, const QString &path);

struct Imported {
    OwnResult result;
    int added = 0;
    // Left out: the same text was there already, or earlier in the file.
    int alreadyThere = 0;
};

// Adds the compliments of `text` that are not there yet, after the ones in force. Their types
// are matched by name; a type the user's compliments lack is made. A designator the file names
// no type for is left out: it would mean whichever type is later given that number.
Imported Import(OwnCompliments &own, const QString &text, const QString &fileName);
Imported ImportFile(OwnCompliments &own, const QString &path);

} // namespace ComplimentTransfer
} // namespace kudora
