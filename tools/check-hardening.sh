#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the four binaries in a folder were built with every hardening flag:
#   tools/check-hardening.sh DIR      (DIR holds kudorix, kudora-saver, kudora-db and
#                                      libkudorix-window.so, at any depth)
set -euo pipefail
dir=$1
status=0
for name in kudorix kudora-saver kudora-db libkudorix-window.so; do
    file=$(find "$dir" -name "$name" -type f | head -1)
    [[ -n $file ]] || { echo "FAIL: no $name in $dir" >&2; status=1; continue; }
    options=(--nocfprotection)
    # A program whose every copy has a size the compiler cannot see has no call that the
    # fortified functions could guard; hardening-check then says "no" though the flag was
    # given. kudora-db is such a program.
    report=$(hardening-check "$file" || :)
    if [[ $report == *"Fortify Source functions: no, only unprotected"* ]]; then
        options+=(--nofortify)
        [[ $name == kudora-db ]] || { echo "FAIL: $name calls no fortified function" >&2; status=1; }
    fi
    hardening-check --quiet "${options[@]}" "$file" || status=1
    # Debian 12's C start files carry no control-flow mark, so the linker leaves it off every
    # program; the protection is seen in the code instead, at each function's entry.
    [[ $(objdump -d --no-show-raw-insn "$file" | grep -c endbr64) -gt 0 ]] ||
        { echo "FAIL: $name was built without control-flow protection" >&2; status=1; }
done
((status == 0)) && echo "PASS: the binaries in $dir are hardened"
exit $status
