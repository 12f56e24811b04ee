#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Each manual page renders without a warning from man and has every part a reader looks for.
#   Usage: manual-pages.sh PAGE...      (roff, or gzipped roff)
set -euo pipefail
status=0
for page in "$@"; do
    text=$(mktemp)
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$text") ||
        { echo "FAIL: $page does not render" >&2; status=1; }
    [[ -z $warnings ]] || { echo "FAIL: $page: $warnings" >&2; status=1; }
    for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
        grep -q "^$heading\$" "$text" || { echo "FAIL: $page has no $heading" >&2; status=1; }
    done
    rm -f "$text"
done
((status == 0)) && echo "PASS: $# manual pages render and have every part"
exit $status
