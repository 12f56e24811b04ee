#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark against an optimised build: make bench
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target pick_bench >/dev/null
echo "== Compliment picks, 32767 compliments"
"$build"/bench/pick_bench
echo
cmake --build "$build" --target kudora-saver >/dev/null
bench/saver_cpu.sh "$build/bin" 20
echo
cmake --build "$build" --target kudorix >/dev/null
bench/tell_beside_fortune.sh "$build/bin"
echo
cmake --build "$build" --target kudorix kudorix_window first_map minimal_window >/dev/null
tools/test-services.sh bench/desktop_session.sh "$build"
