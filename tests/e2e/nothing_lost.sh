#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ends a user does not choose, under a real X server: whatever ends the program, what it
# picked is saved, and an end that waits on a hung service still ends.
# Usage: nothing_lost.sh BIN_DIR STALLED_SPEECHD
set -euo pipefail
bin=$(cd "$1" && pwd)
stalled_speechd=$2
source "$(dirname "$0")/x11-session.sh"
start_x11_session
cd "$bin"
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf

# The number of compliments kudorix has remembered in the settings file.
remembered() { grep -c '^RememberedComp[0-9]*=.' "$conf" 2>/dev/null || echo 0; }

# --- A speech service that stops answering after its first text.
"$stalled_speechd" "$e2e_work/mute.sock" --mute-after-first >"$e2e_work/speechd.log" 2>&1 &
e2e_pids+=($!)
wait_for 10 test -S "$e2e_work/mute.sock" || fail "the stalled speech service did not start"
mkdir -p "$(dirname "$conf")"
printf '[Startup]\nUseVoice=True\nTimerOn=False\n' >"$conf"
SPEECHD_ADDRESS=unix_socket:$e2e_work/mute.sock start_kudorix
sleep 2 # the first compliment is spoken: the service takes it, then answers no more
xdotool windowactivate --sync "$win" 2>/dev/null || :
xdotool key --window "$win" Return
sleep 1
xdotool key --window "$win" Return
sleep 1
kill -TERM "$app"
# (How soon it ends, and a start right after it, are mute_speech.sh's.)
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end within 10 s of SIGTERM"
grep -q "^UseVoice=True" "$conf" || fail "the settings were not saved"
(($(remembered) >= 3)) || fail "the picks were not remembered ($(remembered))"
pass "with a hung speech service SIGTERM still ends kudorix, its settings saved"

# The memory as a list, RememberedComp1 first.
memory() { for n in 1 2 3 4 5 6 7 8 9 10; do sed -n "s/^RememberedComp$n=//p" "$conf"; done; }

# --- The saver shows a compliment while kudorix runs; kudorix ends later.
rm -f "$conf"
printf '[Startup]\nTimerOn=False\n' >"$conf"
export SPEECHD_ADDRESS=unix_socket:$e2e_work/no-speech.sock
start_kudorix
sleep 1
xdotool windowactivate --sync "$win" 2>/dev/null || :
xdotool key --window "$win" Return
sleep 1
"$bin/kudora-saver" /s >"$e2e_work/saver.log" 2>&1 &
saver=$!
e2e_pids+=($saver)
wait_for 20 visible_window '^KDSaver Main Form$' || fail "no saver window"
sleep 2
xdotool key space
wait_for 10 sh -c "! kill -0 $saver 2>/dev/null" || fail "a key did not end the saver"
shown_by_saver=$(sed -n 's/^RememberedComp1=//p' "$conf")
[[ -n $shown_by_saver ]] || fail "the saver remembered nothing"
xdotool windowactivate --sync "$win" 2>/dev/null || :
xdotool key --window "$win" Return
sleep 1
kill -TERM "$app"
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end"
memory >"$e2e_work/memory"
grep -qxF -- "$shown_by_saver" "$e2e_work/memory" ||
    fail "kudorix's end forgot the saver's compliment: $(cat "$e2e_work/memory")"
(($(wc -l <"$e2e_work/memory") >= 4)) || fail "kudorix's picks are missing: $(cat "$e2e_work/memory")"
pass "the saver's compliment and kudorix's are both remembered"

# --- The X server goes away under a running kudorix.
rm -f "$conf"
printf '[Startup]\nTimerOn=False\n' >"$conf"
start_kudorix
sleep 1
xdotool windowactivate --sync "$win" 2>/dev/null || :
xdotool key --window "$win" Return
sleep 1
xdotool key --window "$win" Return
sleep 1
kill -KILL "${e2e_pids[0]}" # Xvfb, the first thing the session started
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end with its X server"
(($(remembered) >= 3)) || fail "the picks were not saved when the X server went ($(remembered))"
grep -q "^TimerOn=False" "$conf" || fail "the settings were not saved when the X server went"
pass "when the X server goes, kudorix saves its picks and settings"

echo "3 passed, 0 failed"
