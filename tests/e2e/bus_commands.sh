#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The running kudorix driven from the command line and from its desktop entry's actions, under
# a real X server, window manager and tray, over the session bus of the test run.
# Usage: bus_commands.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
entry=$(cd "$(dirname "$0")/../../packaging" && pwd)/org.kudora.Kudorix.desktop
source "$(dirname "$0")/x11-session.sh"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "no session bus (run under tools/test-services.sh)"
start_x11_session --tray
cd "$bin"
export PATH=$bin:$PATH

# The Exec line of the desktop entry's action $1 (it has no quoting, so the shell's word
# splitting runs it as a launcher would).
action_exec() {
    awk -v group="[Desktop Action $1]" '$0 == group { found = 1; next }
        /^\[/ { found = 0 } found && /^Exec=/ { sub(/^Exec=/, ""); print; exit }' "$entry"
}
tell_me_now=$(action_exec TellMeNow)
pause_for_an_hour=$(action_exec PauseForAnHour)
[[ -n $tell_me_now && -n $pause_for_an_hour ]] || fail "the desktop entry lacks its actions"
hidden() { ! xdotool search --onlyvisible --name '^Kudora$' | grep -q .; }

status=0
timeout 20 ./kudorix --status >/dev/null 2>&1 || status=$?
[[ $status -eq 1 ]] || fail "--status with none running ended with $status, not 1"
pass "--status says none runs"

# The launcher's "Tell Me Now" starts Kudora when none runs.
# shellcheck disable=SC2086
$tell_me_now >"$e2e_work/kudorix.log" 2>&1 &
app=$!
e2e_pids+=($app)
wait_for 20 visible_window '^Kudora$' || fail "Tell Me Now did not start Kudora"
win=$(visible_window '^Kudora$')
wait_for 20 sh -c "'$bin/kudorix' --status | grep -q '^Compliment: .'" ||
    fail "--status shows no compliment"
pass "the launcher's Tell Me Now starts Kudora, which shows a compliment"

wait_for 10 test -n "$(tray_icons)" || fail "no notification icon"
xdotool windowminimize "$win"
wait_for 10 hidden || fail "minimising left the window visible"
start=$SECONDS
timeout 20 ./kudorix --show || fail "--show failed"
((SECONDS - start < 10)) || fail "--show did not end at once"
wait_for 10 visible_window '^Kudora$' || fail "--show did not bring the window back"
kill -0 "$app" || fail "the running Kudora went away"
pass "--show brings the window back"

xdotool windowminimize "$win"
wait_for 10 hidden || fail "minimising left the window visible"
# Where no session bus is, a second start reaches the first through the socket beside its lock.
DBUS_SESSION_BUS_ADDRESS=unix:path=$e2e_work/no-bus timeout 20 ./kudorix --show \
    >"$e2e_work/no-bus.log" 2>&1 || fail "--show without a session bus failed"
wait_for 10 visible_window '^Kudora$' || fail "--show without a session bus did not bring the window back"
pass "--show without a session bus brings the window back through the socket"

before=$(./kudorix --status | sed -n 's/^Compliment: //p')
shown_before=$(box_print "$win")
timeout 20 ./kudorix --tell-now || fail "--tell-now failed"
wait_for 10 sh -c "[ \"\$(box_print $win)\" != '$shown_before' ]" ||
    fail "--tell-now did not change the compliment in the window"
after=$(./kudorix --status | sed -n 's/^Compliment: //p')
[[ -n $after && $after != "$before" ]] || fail "--status still shows \"$before\""
pass "--tell-now shows a new compliment in the window"

timeout 20 ./kudorix --timer on || fail "--timer on failed"
# shellcheck disable=SC2086
timeout 20 $pause_for_an_hour || fail "the launcher's Pause for an Hour failed"
./kudorix --status >"$e2e_work/status.txt"
grep -qx 'Timer: on' "$e2e_work/status.txt" || fail "--status: $(cat "$e2e_work/status.txt")"
grep -q '^Pause: until ' "$e2e_work/status.txt" || fail "--status: $(cat "$e2e_work/status.txt")"
pass "--timer on and the launcher's Pause for an Hour show in --status"

last=$(./kudorix --status | sed -n 's/^Compliment: //p')
timeout 30 ./kudorix --quit || fail "--quit failed"
# It returns once Kudora has saved and let its name go; the process ends right after.
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
grep -q '^TimerOn=True$' "$conf" || fail "--quit did not save TimerOn"
grep -q '^PausedUntil=.' "$conf" || fail "--quit did not save the pause"
# The text up to the first character the settings file may quote or escape.
plain=${last%%[,;\"\\]*}
grep '^RememberedComp1=' "$conf" | grep -qF "$plain" || fail "--quit did not save \"$last\""
wait_for 10 sh -c "! kill -0 $app" || fail "--quit did not end the program"
[[ -z $(tray_icons) ]] || fail "the icon stayed after --quit"
status=0
timeout 20 ./kudorix --resume 2>/dev/null || status=$?
[[ $status -eq 1 ]] || fail "--resume after the end ended with $status, not 1"
pass "--quit saves as Exit does and ends the program"
echo "$passed passed, 0 failed"
