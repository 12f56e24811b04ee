#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kudorix --tell beside fortune, and kudorix --version (the program's start without a
# compliment), run in turn: each round runs every command once, timed by the shell itself
# (EPOCHREALTIME, microseconds), so no process of its own is in the figures. The settings live
# in a new folder on the disk of $TMPDIR, as a user's do: the memory of recent compliments is
# written and synced at every --tell. With a second build's bin folder its --tell runs in the
# same rounds, for a comparison side by side.
# Usage: tell_beside_fortune.sh BIN_DIR [RUNS] [OTHER_BIN_DIR]
set -euo pipefail
bin=$(cd "$1" && pwd)
runs=${2:-41}
other=${3:+$(cd "$3" && pwd)}
fortune=$(command -v fortune || echo /usr/games/fortune)
work=$(mktemp -d "${TMPDIR:-/tmp}/kudora-tell.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The median of the ratios of the runs of one round: the machine's speed drifts less within a
# round than over the whole series.
pairs() { paste "$1" "$2" | awk '{ print $1 / $2 }' | median | awk '{ printf "%.2f", $1 }'; }
ms() { median <"$1" | awk '{ printf "%.1f", $1 / 1000 }'; }
timed() { # FILE COMMAND...
    local file=$1 t0 t1
    shift
    t0=${EPOCHREALTIME/./}
    "$@" >/dev/null
    t1=${EPOCHREALTIME/./}
    echo $((t1 - t0)) >>"$file"
}

: >"$work/fortune"; : >"$work/tell"; : >"$work/version"; : >"$work/other"
"$bin/kudorix" --tell >/dev/null # the settings file of the runs after
for _ in $(seq "$runs"); do
    timed "$work/fortune" "$fortune"
    timed "$work/tell" "$bin/kudorix" --tell
    timed "$work/version" "$bin/kudorix" --version
    [[ -z $other ]] || timed "$work/other" "$other/kudorix" --tell
done
echo "== kudorix --tell beside fortune (ms, median of $runs, run in turn)"
echo "| command | ms | ratio to fortune (median of the rounds) |"
echo "| --- | --- | --- |"
echo "| fortune | $(ms "$work/fortune") | 1.00 |"
echo "| kudorix --version | $(ms "$work/version") | $(pairs "$work/version" "$work/fortune") |"
echo "| kudorix --tell | $(ms "$work/tell") | $(pairs "$work/tell" "$work/fortune") |"
[[ -z $other ]] || echo "| kudorix --tell of $other | $(ms "$work/other") | $(pairs "$work/other" "$work/fortune") |"
