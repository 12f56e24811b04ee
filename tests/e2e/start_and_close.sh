#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Both windowed programs started and ended at once, many times, as a session that logs out
# right after logging in does: with the speech service running, and with none reachable (its
# client library then tries to start one, and the program may end while it does). Every run
# must end by itself with status 0, and say nothing of a sanitizer (the sanitizer build runs
# this too: a speech thread that outlives what it uses shows there).
# Usage: start_and_close.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/kudora-startclose.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Each way of reaching speech meets every moment of the start: at once, while the window is
# built, and the seconds in which the speech client library is still starting a service.
delays=(0 0.3 1.2 2.5 4)
runs=0
round=0
for speech in service nowhere; do
  for delay in "${delays[@]}"; do
    round=$((round + 1))
    case $speech in
    service) unset SPEECHD_ADDRESS ;;
    nowhere) export SPEECHD_ADDRESS=unix_socket:$work/nowhere/speechd.sock ;;
    esac
    for program in "kudorix" "kudora-saver /c"; do
        (cd "$bin" && exec ./$program) >"$work/out" 2>&1 &
        pid=$!
        sleep "$delay"
        # Whether the program catches SIGTERM yet (bit 15 of its caught-signals mask): a busy
        # machine can take longer than the delay just to load the program and its libraries.
        caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
        listening=$(((0x${caught:-0} >> 14) & 1))
        kill -TERM "$pid" 2>/dev/null || :
        status=0
        timeout 30 tail --pid="$pid" -f /dev/null || fail "$program did not end after SIGTERM"
        wait "$pid" || status=$?
        if grep -qE "Sanitizer|runtime error" "$work/out"; then
            cat "$work/out" >&2
            fail "$program (round $round) reported a fault"
        fi
        # A signal before the program listens ends it as it ends any program (143); once it
        # listens, the signal goes through its own end.
        [[ $status -eq 0 || ($status -eq 143 && $listening -eq 0) ]] ||
            { cat "$work/out" >&2; fail "$program (round $round) ended with $status"; }
        runs=$((runs + 1))
    done
  done
done
echo "PASS: $runs starts ended at once, cleanly"
echo "1 passed, 0 failed"
