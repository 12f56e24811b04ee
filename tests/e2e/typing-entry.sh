# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the X11 tests of the focus, after x11-session.sh: a GTK entry the user types into
# (xmessage records no typing, so it would pass where Kudora takes the keys). Sets `entry`,
# `entry_pid` and `typed` (all the user typed); the entry prints what it got into $1 when it
# is closed with Enter.
start_typing_entry() {
    zenity --entry --title "Type here" --text "Type here" >"$1" 2>"$e2e_work/zenity.log" &
    entry_pid=$!
    e2e_pids+=($entry_pid)
    wait_for 20 visible_window '^Type here$' || fail "the GTK entry did not appear"
    entry=$(visible_window '^Type here$')
    typed=""
}

# The entry covers a strip of window $1 and has its middle, where the user clicks, beside it.
place_entry_beside() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    entry_x=$((X + WIDTH - 30))
    xdotool windowmove "$entry" "$entry_x" $((Y + 20))
    # The window manager moves it in its own time.
    wait_for 10 entry_moved || fail "the entry could not be moved beside the window"
}
entry_moved() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$entry")"
    ((X >= entry_x))
}

# The user clicks into the entry.
click_entry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$entry")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    wait_for 10 active_window_is "$entry" || fail "a click did not give the entry the focus"
}

# The user clicks into the entry and types $1 at its end (the entry selects all it holds when
# it gets the focus).
type_into_entry() {
    click_entry
    xdotool key End
    [[ -z $1 ]] || xdotool type --delay 50 "$1"
    typed+=$1
}
