#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The restriction dialog minimised by the window manager (openbox takes the main window with
# it): a click, a double click and a right click on the notification icon, and a second start,
# each bring Kudora back with the dialog in front. Preferences and the About box minimised come
# back with the window too.
# Usage: minimised_dialog.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/x11-session.sh"
start_x11_session --tray
cd "$bin"

start_kudorix
wait_for 10 test -n "$(tray_icons)" || fail "no notification icon"
xdotool windowactivate --sync "$win" 2>/dev/null || :
wait_for 10 active_window_is "$win" || fail "the window did not take the focus"
xdotool key --clearmodifiers alt+s
wait_for 10 visible_window '^Kudora Settings$' || fail "Alt+S opened no restriction dialog"
dialog=$(visible_window '^Kudora Settings$')
wait_for 10 active_window_is "$dialog" || fail "the restriction dialog did not take the focus"

viewable() { [[ $(xwininfo -id "$1" 2>/dev/null) == *"Map State: IsViewable"* ]]; }
# The windows of kudorix on the screen: a menu opened by the icon would be one more.
shown_windows() { xdotool search --onlyvisible --classname kudorix | wc -l; }
both_viewable() { viewable "$1" && viewable "$win"; }
back_in_front() { viewable "$dialog" && viewable "$win" && active_window_is "$dialog"; }
shown=$(shown_windows)

# Minimises the dialog as its title bar's box does, then brings Kudora back with $@.
minimise_and_bring_back() {
    local way=$1
    shift
    xdotool windowminimize "$dialog"
    wait_for 10 sh -c "! xwininfo -id $dialog | grep -q IsViewable" ||
        fail "$way: the dialog was not minimised"
    "$@"
    wait_for 10 back_in_front ||
        fail "$way did not bring Kudora back with the dialog in front" \
            "(dialog $(viewable "$dialog" && echo shown || echo hidden)," \
            "window $(viewable "$win" && echo shown || echo hidden))"
    [[ $(shown_windows) -eq $shown ]] || fail "$way opened a window besides Kudora and its dialog"
    pass "$way brings Kudora back with the restriction dialog in front"
}

icon() {
    local x y
    read -r x y < <(tray_icons)
    xdotool mousemove "$x" "$y" "$@"
}
minimise_and_bring_back "a click on the icon" icon click 1
minimise_and_bring_back "a double click on the icon" icon click --repeat 2 --delay 80 1
minimise_and_bring_back "a right click on the icon" icon click 3
second_start() { timeout 20 ./kudorix >"$e2e_work/second.log" 2>&1 || fail "the second start failed"; }
minimise_and_bring_back "a second start" second_start
kill -0 "$app" || fail "the first instance went away"

# The dialog still works: Esc closes it and the window shows a compliment again.
xdotool key Escape
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Kudora Settings\$' | grep -q ." ||
    fail "Esc did not close the restriction dialog"
wait_for 10 active_window_is "$win" || fail "the focus did not come back to the window"
pass "Esc closes the dialog brought back and the window takes the focus"

# The dialogs that leave the window usable come back over it too: Preferences by the icon,
# the About box by a second start. $1: the keys that open it (a menu's letter, then the
# item's), $2: its title, $3 and on: what brings it back.
minimise_open_dialog() {
    local keys=$1 title=$2 way=$3 windows
    shift 3
    xdotool windowactivate --sync "$win" 2>/dev/null || :
    wait_for 10 active_window_is "$win" || fail "the window did not take the focus"
    windows=$(shown_windows)
    xdotool key --clearmodifiers "${keys%% *}"
    wait_for 10 sh -c "[ \$(xdotool search --onlyvisible --classname kudorix | wc -l) -gt $windows ]" ||
        fail "${keys%% *} opened no menu"
    xdotool key "${keys#* }"
    wait_for 10 visible_window "^$title\$" || fail "$keys opened no \"$title\""
    dialog=$(visible_window "^$title\$")
    xdotool windowminimize "$dialog"
    wait_for 10 sh -c "! xwininfo -id $dialog | grep -q IsViewable" ||
        fail "$title was not minimised"
    "$@"
    wait_for 10 both_viewable "$dialog" || fail "$way did not bring Kudora back with $title"
    pass "$way brings Kudora back with $title"
    xdotool windowactivate --sync "$dialog" 2>/dev/null || :
    wait_for 10 active_window_is "$dialog" || fail "$title did not take the focus"
    xdotool key Escape
    wait_for 10 sh -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" ||
        fail "Esc did not close $title"
}
minimise_open_dialog "alt+o p" "Kudora Preferences" "a click on the icon" icon click 1
minimise_open_dialog "alt+h a" "About Kudora" "a second start" second_start
echo "7 passed, 0 failed"
