#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A notification server that answers every notification with 2000 "Another one" signals, on a
# private session bus: kudorix keeps its memory and its pace, and still answers SIGTERM and
# Alt+X. Two instances (each its own settings and runtime folder) share the flood, one for each
# way out, so the minute until the first timed compliment is waited once.
# Usage: notification_flood.sh BIN_DIR FAKE_NOTIFICATIONS
set -euo pipefail
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$(cd "$1" && pwd)
fake=$2
source "$(dirname "$0")/x11-session.sh"
start_x11_session
# No speech: a speech service started for this test would outlive it.
export SPEECHD_ADDRESS=unix_socket:/nonexistent/kudora/speechd.sock
# A sanitizer build keeps freed memory aside (256 MB) to catch its use: here that would count
# as growth.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=4

"$fake" --flood 2000 another </dev/null >"$e2e_work/server.log" 2>&1 &
e2e_pids+=($!)
wait_for 10 grep -q '^ready$' "$e2e_work/server.log" || fail "the notification server did not start"
notifications() { grep -c '^shown ' "$e2e_work/server.log" || :; }
at_least() { (($(notifications) >= $1)); }

# Starts an instance named $1 with timed compliments as notifications every minute.
start_instance() {
    local home=$e2e_work/$1
    mkdir -p "$home/config/Kudorix" "$home/run"
    chmod 700 "$home/run"
    printf '[Startup]\nTimerOn=True\nTimerMinutes=1\nTimedAsNotification=True\n' \
        >"$home/config/Kudorix/Kudorix.conf"
    (cd "$bin" && XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run \
        exec ./kudorix >"$e2e_work/$1.log" 2>&1) &
    e2e_pids+=($!)
    eval "$1=$!"
}
window_of() { xdotool search --onlyvisible --pid "$1" --name '^Kudora$' | head -1; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
ended() { ! kill -0 "$1" 2>/dev/null; }

start_instance first
start_instance second
wait_for 20 window_of "$first" || fail "the first window did not appear"
wait_for 20 window_of "$second" || fail "the second window did not appear"
# The first timed compliment comes a minute after the window was first active.
wait_for 100 at_least 2 ||
    fail "no timed compliment came as a notification: $(tail -3 "$e2e_work/server.log")"
pass "both timed compliments came as notifications, and the flood began"

before_first=$(rss_kb "$first") before_second=$(rss_kb "$second") before=$(notifications)
# The fault is a growth over time: the flood goes on for a while, watched.
watched=10
for ((i = 0; i < watched; i++)); do
    sleep 1
    ended "$first" && fail "the first instance ended under the flood: $(tail -5 "$e2e_work/first.log")"
    ended "$second" && fail "the second instance ended under the flood"
done
grown_first=$((($(rss_kb "$first") - before_first) / 1024))
grown_second=$((($(rss_kb "$second") - before_second) / 1024))
((grown_first < 20 && grown_second < 20)) ||
    fail "memory grew under the flood: $grown_first MB and $grown_second MB in $watched s"
pass "memory stays put under the flood (+$grown_first MB, +$grown_second MB in $watched s)"
# Another one at most every half second for each, as fast as anybody could choose it.
made=$(($(notifications) - before))
((made <= 2 * (2 * watched + 2))) || fail "$made notifications in $watched s"
pass "the notifications keep a human pace ($made in $watched s for two instances)"

kill -TERM "$first"
wait_for 10 ended "$first" || fail "SIGTERM was not answered within 10 s under the flood"
status=0
wait "$first" || status=$?
[[ $status -eq 0 ]] || fail "SIGTERM ended kudorix with status $status"
pass "SIGTERM is answered under the flood"

win=$(window_of "$second")
xdotool windowactivate --sync "$win" key --clearmodifiers alt+x
wait_for 10 ended "$second" || fail "Alt+X was not answered within 10 s under the flood"
pass "Alt+X is answered under the flood"
echo "5 passed, 0 failed"
