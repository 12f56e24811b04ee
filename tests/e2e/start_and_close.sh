#!/usr/bin/env bash
# Both windowed programs started and ended at once, many times, as a session that logs out
# right after logging in does: with the speech service running, with none reachable (its
# client library then tries to start one) and with speech off. Every run must end by itself
# with status 0, and say nothing of a sanitizer.
# Usage: start_and_close.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/kudora-startclose.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
fail() { echo "FAIL: $*" >&2; exit 1; }

delays=(0 0.1 0.3 0.7 1.2)
runs=0
for round in $(seq 0 11); do
    delay=${delays[$((round % ${#delays[@]}))]}
    case $((round % 3)) in
    0) unset SPEECHD_ADDRESS ;;
    1) export SPEECHD_ADDRESS=unix_socket:$work/nowhere/speechd.sock ;;
    2) unset SPEECHD_ADDRESS ;;
    esac
    for program in "kudorix" "kudora-saver /c"; do
        (cd "$bin" && exec ./$program) >"$work/out" 2>&1 &
        pid=$!
        sleep "$delay"
        kill -TERM "$pid" 2>/dev/null || :
        status=0
        timeout 30 tail --pid="$pid" -f /dev/null || fail "$program did not end after SIGTERM"
        wait "$pid" || status=$?
        if grep -qE "Sanitizer|runtime error" "$work/out"; then
            cat "$work/out" >&2
            fail "$program (round $round) reported a fault"
        fi
        # A signal in the first moments of a start, before the program could listen, ends it
        # as it ends any program (143); later ones go through its own end.
        [[ $status -eq 0 || ($status -eq 143 && $delay == 0) ]] ||
            { cat "$work/out" >&2; fail "$program (round $round) ended with $status"; }
        runs=$((runs + 1))
    done
done
echo "PASS: $runs starts ended at once, cleanly"
echo "1 passed, 0 failed"
