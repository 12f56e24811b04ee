#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix through a session's life under a real X server and window manager: started before
# the panel (as autostart entries often are), used from the keyboard, ended by the session.
# Usage: session_life.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/x11-session.sh"
start_x11_session
cd "$bin"

start_kudorix
[[ -z $(tray_icons) ]] || fail "an icon without a notification area"

start_tray
wait_for 10 test -n "$(tray_icons)" || fail "no icon in a notification area started later"
[[ $(tray_icons | wc -l) -eq 1 ]] || fail "more than one icon"
pass "a notification area started after kudorix gets the icon"

xdotool windowminimize "$win"
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Kudora\$' | grep -q ." ||
    fail "minimising did not hide the window into the late notification area"
read -r x y < <(tray_icons)
xdotool mousemove "$x" "$y" click 1
wait_for 10 visible_window '^Kudora$' || fail "a click on the late icon did not restore the window"
pass "minimise hides into it and a click restores"

# The compliment changes when a new one is shown (never one of the last ten).
changed_from() { [[ $(box_print "$win") != "$1" ]]; }

xdotool windowactivate --sync "$win" 2>/dev/null || :
wait_for 5 changed_from "" || :
before=$(box_print "$win")
xdotool key --clearmodifiers alt+s
wait_for 10 visible_window '^Kudora Settings$' || fail "the restriction dialog did not open"
xdotool key Escape
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Kudora Settings\$' | grep -q ." ||
    fail "Esc did not close the restriction dialog"
wait_for 10 changed_from "$before" || fail "closing the dialog with Esc showed no new compliment"
pass "Esc on the restriction dialog shows a new compliment"

wait_for 10 active_window_is "$win" || fail "the focus did not come back to the window"
before=$(box_print "$win")
xdotool mousemove --window "$win" 170 80 click 1
xdotool key Return
wait_for 10 changed_from "$before" || fail "Enter in the compliment box picked nothing"
pass "Enter in the compliment box picks a compliment"

kill -TERM "$app"
status=0
wait "$app" || status=$?
[[ $status -eq 0 ]] || fail "SIGTERM ended kudorix with status $status"
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
for key in Sex Restriction AppPath TimerOn TimerMinutes UseVoice CurrentVoice RememberedComp1 \
    RememberedComp3; do
    grep -q "^$key=" "$conf" || fail "SIGTERM did not save $key"
done
wait_for 5 test -z "$(tray_icons)" || fail "the icon stayed after SIGTERM"
pass "SIGTERM saves the settings and the memory, removes the icon and exits 0"
echo "5 passed, 0 failed"
