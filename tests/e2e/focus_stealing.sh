#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager with focus-stealing prevention (KWin), while the user types into
# another program (a GTK entry): a click on the icon and a second start give Kudora the focus;
# a timed compliment that comes while the user types puts the window on top and leaves every
# key where the user typed it; one that comes after the user stopped takes the focus.
# Usage: focus_stealing.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/x11-session.sh"
source "$(dirname "$0")/typing-entry.sh"
# Below the test runner's limit for this test, with time left for the cleanup.
e2e_deadline 270
step "starting X and KWin"
start_x_server
# KWin asks for a session bus; a private one ends with the test.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
    eval "$(dbus-launch --sh-syntax)"
    e2e_pids+=("$DBUS_SESSION_BUS_PID")
fi
export XDG_CONFIG_HOME=$e2e_work/config
mkdir -p "$XDG_CONFIG_HOME/Kudorix"
# A program's own request for the focus is refused unless it comes from the application the
# user works in: what a panel's icon or a launcher meets on a full Plasma desktop, where the
# click that asks for Kudora reaches the panel, not Kudora.
printf '[Windows]\nFocusStealingPreventionLevel=3\n' >"$XDG_CONFIG_HOME/kwinrc"
start_window_manager kwin_x11
start_tray
printf '[Startup]\nUseVoice=False\nTimerOn=True\nTimerMinutes=1\n' \
    >"$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"
cd "$bin"
start_kudorix

# What the user typed into the entry, printed when it is closed with Enter.
start_typing_entry "$e2e_work/typed"
xdotool windowmove --sync "$win" 100 100
place_entry_beside "$win"

# Whether window $1 is above window $2 (the window manager's stacking list names the lowest
# first).
above() {
    local stacking
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING) || return 1
    stacking=${stacking#*# }
    awk -v list="${stacking//,/}" -v upper="$(printf '0x%x' "$1")" -v lower="$(printf '0x%x' "$2")" \
        'BEGIN { n = split(list, w, " "); for (i = 1; i <= n; i++) at[w[i]] = i;
                 exit !((upper in at) && (lower in at) && at[upper] > at[lower]) }'
}

step "clicking the icon after typing elsewhere"
type_into_entry "a"
read -r x y < <(tray_icons)
xdotool mousemove "$x" "$y" click 1
wait_for 10 active_window_is "$win" || fail "a click on the icon did not give Kudora the focus"
pass "a click on the icon brings Kudora forward with the focus"

step "starting kudorix a second time"
type_into_entry "b"
timeout 20 ./kudorix >"$e2e_work/second.log" 2>&1 || fail "the second start failed"
wait_for 10 active_window_is "$win" || fail "a second start did not give Kudora the focus"
pass "a second start brings Kudora forward with the focus"

# The timer counts a minute from the last activation (the second start). The user types on
# until well after the compliment came.
step "typing until a timed compliment comes"
type_into_entry "c"
above "$entry" "$win" || fail "the entry does not cover Kudora"
before=$(box_print "$win")
new_compliment() { [[ $(box_print "$win") != "$before" ]]; }
end=$((SECONDS + 80))
while ! new_compliment; do
    ((SECONDS < end)) || fail "no timed compliment came within 80 s"
    xdotool type --delay 50 "x"
    typed+=x
done
for _ in 1 2 3 4 5 6 7 8 9 10; do
    xdotool type --delay 50 "y"
    typed+=y
done
above "$win" "$entry" || fail "the timed compliment did not put Kudora on top"
active_window_is "$entry" || fail "the timed compliment took the focus while the user typed"
pass "a timed compliment while the user types comes on top without the keyboard"

# The next one comes a minute later, with the user no longer typing.
step "waiting for a timed compliment after typing"
type_into_entry "z"
before=$(box_print "$win")
wait_for 80 active_window_is "$win" || fail "a timed compliment after typing did not take the focus"
new_compliment || fail "Kudora took the focus without a new compliment"
pass "a timed compliment after the user stopped typing takes the focus"

step "closing the entry"
click_entry
xdotool key Return
wait_for 10 sh -c "! kill -0 $entry_pid" || fail "the entry did not close with Enter"
[[ $(cat "$e2e_work/typed") == "$typed" ]] ||
    fail "keys were lost to Kudora: the entry got '$(cat "$e2e_work/typed")', typed '$typed'"
pass "every key typed into the entry reached it"
echo "5 passed, 0 failed"
