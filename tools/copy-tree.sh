#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source tree to DEST as a fresh checkout would have it: the files git knows and the
# new ones not ignored, with what they hold now and the time of the copy (a build must not
# depend on when its files were written).   Usage: tools/copy-tree.sh DEST
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p "$1"
if git rev-parse --git-dir >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [[ -e $f ]] && printf '%s\0' "$f"; done |
        tar --null -T - -cf - | tar -xmf - -C "$1"
else
    tar --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xmf - -C "$1"
fi
