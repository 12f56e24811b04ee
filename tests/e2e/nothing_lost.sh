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
sleep 1
if kill -0 "$app" 2>/dev/null; then
    # Still ending: the lock is kept, so a second start leaves it to the first.
    timeout 5 ./kudorix >"$e2e_work/second.log" 2>&1 ||
        fail "a second kudorix started while the first was still ending"
fi
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end within 10 s of SIGTERM"
grep -q "^UseVoice=True" "$conf" || fail "the settings were not saved"
(($(remembered) >= 3)) || fail "the picks were not remembered ($(remembered))"
pass "with a hung speech service SIGTERM still ends kudorix, its settings saved"

echo "1 passed, 0 failed"
