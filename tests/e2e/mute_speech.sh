#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A speech service that takes the connection and never answers (a hung speech-dispatcher, a
# broken audio stack) holds no end: E&xit ends kudorix, and Esc the saver's setup, within a
# fraction of a second, their settings written, and a start right after E&xit gets a window.
# (Esc and Close: both store the setup.)
# Usage: mute_speech.sh BIN_DIR STALLED_SPEECHD
set -euo pipefail
bin=$(cd "$1" && pwd)
stalled_speechd=$2
source "$(dirname "$0")/x11-session.sh"
start_x11_session
cd "$bin"
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf

# Longest time from the user's command to the process's end, in seconds.
limit=0.8

"$stalled_speechd" "$e2e_work/mute.sock" --mute >"$e2e_work/speechd.log" 2>&1 &
e2e_pids+=($!)
wait_for 10 test -S "$e2e_work/mute.sock" || fail "the mute speech service did not start"
export SPEECHD_ADDRESS=unix_socket:$e2e_work/mute.sock
connections() { grep -c '^connected' "$e2e_work/speechd.log" || :; }
now() { date +%s.%N; }
# Waits for process $1 to end, checking often: sets took (seconds since $2).
time_end() {
    local end=$((SECONDS + 20))
    while kill -0 "$1" 2>/dev/null; do
        ((SECONDS < end)) || fail "process $1 did not end within 20 s"
        sleep 0.02
    done
    took=$(awk -v a="$2" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')
}
faster() { awk -v s="$1" -v l="$limit" 'BEGIN { exit !(s < l) }'; }

# --- kudorix: E&xit, and a start at once after it.
mkdir -p "$(dirname "$conf")"
printf '[Startup]\nUseVoice=True\nTimerOn=False\n' >"$conf"
start_kudorix
first=$app
wait_for 20 sh -c "[ \$(grep -c '^connected' $e2e_work/speechd.log) -ge 1 ]" ||
    fail "kudorix did not ask the speech service"
xdotool windowactivate --sync "$win" 2>/dev/null || :
wait_for 10 active_window_is "$win" || fail "the window did not take the focus"
windows=$(xdotool search --onlyvisible --classname kudorix | wc -l)
xdotool key --clearmodifiers alt+f
wait_for 10 sh -c "[ \$(xdotool search --onlyvisible --classname kudorix | wc -l) -gt $windows ]" ||
    fail "alt+f did not open the File menu"
xdotool key x
asked=$(now)
./kudorix >"$e2e_work/second.log" 2>&1 &
second=$!
e2e_pids+=($second)
time_end "$first" "$asked"
faster "$took" || fail "kudorix took $took s to end after E&xit"
grep -q '^UseVoice=True' "$conf" && grep -q '^RememberedComp1=.' "$conf" ||
    fail "E&xit did not write the settings"
pass "with a mute speech service E&xit ends kudorix in $took s, its settings written"

second_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Kudora$'); do
        [[ $(xdotool getwindowpid "$w") == "$second" ]] && return 0
    done
    return 1
}
wait_for 20 second_window || fail "a start right after E&xit got no window"
kill -0 "$second" || fail "the second start ended"
pass "a start right after E&xit gets a window"
kill -TERM "$second"
asked=$(now)
time_end "$second" "$asked"
faster "$took" || fail "kudorix took $took s to end after SIGTERM"
pass "SIGTERM ends it in $took s"

# --- The saver's setup dialog: Esc, and Return on its default button, Close.
for how in Escape Return; do
    printf '[Saver]\nUseVoice=True\n' >"$conf"
    before=$(connections)
    "$bin/kudora-saver" /c >"$e2e_work/setup.log" 2>&1 &
    setup=$!
    e2e_pids+=($setup)
    wait_for 20 visible_window '^Kudora Saver Setup$' || fail "no setup dialog"
    dialog=$(visible_window '^Kudora Saver Setup$')
    wait_for 20 sh -c "[ \$(grep -c '^connected' $e2e_work/speechd.log) -gt $before ]" ||
        fail "the setup did not ask the speech service"
    xdotool windowactivate --sync "$dialog" 2>/dev/null || :
    wait_for 10 active_window_is "$dialog" || fail "the setup dialog did not take the focus"
    xdotool key "$how"
    asked=$(now)
    time_end "$setup" "$asked"
    faster "$took" || fail "the setup took $took s to end after $how"
    grep -q '^Minutes=' "$conf" || fail "$how did not store the saver's settings"
    pass "with a mute speech service $how ends the saver's setup in $took s, its settings stored"
done
echo "5 passed, 0 failed"
