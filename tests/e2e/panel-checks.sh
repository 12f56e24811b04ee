# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of Kudorix in a real desktop panel (a StatusNotifierItem host that opens
# the exported menu itself), after x11-session.sh and sni-item.sh. The test sets `bin` (the
# programs' folder), `icon_area` (WIDTHxHEIGHT+X+Y of the screen where the panel shows icons)
# and `desktop_logs` (the logs of its desktop's own parts, in $e2e_work, said on a failure).

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in kudorix.log panel.log ${desktop_logs:-}; do
        [[ -s $e2e_work/$log ]] && { echo "--- $log"; cat "$e2e_work/$log"; } >&2
    done
    exit 1
}

# Starts the panel (the command $@), then kudorix once the panel's notification area is there,
# and finds kudorix's item and its icon: sets `panel`, `app`, `win`, `icon_x` and `icon_y`.
start_panel_and_kudorix() {
    "$@" >"$e2e_work/panel.log" 2>&1 &
    panel=$!
    e2e_pids+=($panel)
    wait_for 30 host_registered || fail "the panel's notification area did not start"
    cd "$bin"
    start_kudorix
    wait_for 20 find_item || fail "kudorix's item did not register with the panel"
    wait_for 20 find_icon || fail "no icon in the panel's notification area"
}

# The icon on the screen, by its yellow bubble and red heart in the icon area: sets icon_x and
# icon_y to their centre.
find_icon() {
    import -window root "$e2e_work/screen.png"
    local found left top
    IFS='+' read -r _ left top <<<"$icon_area"
    found=$(/usr/bin/convert "$e2e_work/screen.png" -crop "$icon_area" +repage -depth 8 txt:- |
        awk -F'[(),: ]+' -v left="$left" -v top="$top" 'NR > 1 {
            r = $3; g = $4; b = $5; mine = 0
            if (r >= 220 && g >= 160 && g <= 235 && b <= 140) { yellow++; mine = 1 }
            else if (r >= 180 && g <= 90 && b <= 120) { red++; mine = 1 }
            if (mine) { n++; sx += $1; sy += $2 }
        }
        END { if (yellow >= 10 && red >= 5) printf "%d %d\n", left + sx / n, top + sy / n }')
    [[ -n $found ]] || return 1
    read -r icon_x icon_y <<<"$found"
}
icon_gone() { ! find_icon; }

# The menus the panel (or its plugin processes) has open, one window id a line.
panel_menus() {
    local id pid parent
    for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
        [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_POPUP_MENU* ]] || continue
        [[ $(xwininfo -id "$id" 2>/dev/null) == *"Map State: IsViewable"* ]] || continue
        pid=$(xprop -id "$id" _NET_WM_PID 2>/dev/null | awk '{ print $3 }')
        parent=$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ') || :
        if [[ $pid == "$panel" || $parent == "$panel" ]]; then
            echo "$id"
        fi
    done
}
menus_open() { [[ $(panel_menus | wc -l) -eq $1 ]]; }
# What window $1 shows.
window_print() { import -window "$1" rgb:- 2>/dev/null | md5sum; }

open_menu() {
    wait_for 10 menus_open 0 || fail "a menu of the panel stayed open"
    xdotool mousemove "$icon_x" "$icon_y" click 3
    wait_for 10 menus_open 1 || fail "a right click on the icon opened no menu of the panel"
}
# Chooses an item of the open menu with the keys $@ and waits for the menu to close.
choose() {
    xdotool key "$@"
    wait_for 10 menus_open 0 || fail "the menu stayed open after $*"
}

# The exported menu, which the panel builds its own from: items in order, "-" for a separator,
# with "(greyed)" and "(checked)" as the program set them when the menu last opened. Empty when
# the program exports none.
menu_layout() {
    { dbus-send --session --print-reply --dest="$item_name" /MenuBar \
        com.canonical.dbusmenu.GetLayout int32:0 int32:-1 array:string: || :; } |
        awk 'function flush() {
                if (label != "") print label (grey ? " (greyed)" : "") (checked ? " (checked)" : "")
                else if (sep) print "-"
                label = ""; grey = checked = sep = 0
            }
            /struct {/ { flush() }
            key == "enabled" && /boolean false/ { grey = 1 }
            key == "label" { split($0, q, "\""); label = q[2] }
            key == "toggle-state" && /int32 1/ { checked = 1 }
            key == "type" && /"separator"/ { sep = 1 }
            { key = "" }
            /string "(enabled|label|toggle-state|type)"$/ { split($0, q, "\""); key = q[2] }
            END { flush() }' |
        tr -d '_' | paste -sd '|'
}
menu_reads() { [[ $(menu_layout) == *"$1"* ]]; }

# The exported menu holds the program's items in their order.
menu_holds_the_programs_items() {
    local expected labels
    expected='Show Compliment|Timer On|Pause|For an hour|Until tomorrow|Resume|Start Screen Saver|-|'
    expected+='Screen Saver Setup...|Preferences...|My Compliments...|-|Close'
    labels=$(menu_layout | sed 's/ ([a-z]*)//g')
    [[ $labels == "$expected" ]] || fail "the icon's exported menu reads \"$labels\""
}

# "Timer On" of the menu, twice: the timer goes off and on again (or on and off), the tip
# following. Sets `first` to the tip before.
toggle_the_timer_twice() {
    local other want
    first=$(tip)
    case $first in
    "Kudora Timer On") other="Kudora Timer Off" ;;
    "Kudora Timer Off") other="Kudora Timer On" ;;
    *) fail "the tool tip reads \"$first\"" ;;
    esac
    # "Timer On" is the second item: Down twice from the top.
    for want in "$other" "$first"; do
        open_menu
        choose Down Down Return
        wait_for 10 tip_is "$want" ||
            fail "Timer On in the menu left the tip at \"$(tip)\", not \"$want\""
    done
}

# The place of window $1 on the screen: "X Y".
window_place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        END { print x, y }'
}
place_is() { [[ $(window_place "$1") == "$2" ]]; }

# Moves the window to $1 $2, far from where the window manager places new windows, then five
# times hides it with Alt+M and brings it back with a click on the icon: it must come back
# where it was.
minimize_and_restore_five_times() {
    wait_for 10 visible_window '^Kudora$' || fail "the window \"Kudora\" is not shown"
    win=$(visible_window '^Kudora$')
    xdotool windowmove "$win" "$1" "$2"
    wait_for 10 place_is "$win" "$1 $2" ||
        fail "the window did not move to $1 $2: it is at $(window_place "$win")"
    local round
    for round in 1 2 3 4 5; do
        xdotool windowactivate --sync "$win" 2>/dev/null || :
        wait_for 10 active_window_is "$win" || fail "round $round: the window did not take the focus"
        xdotool key --clearmodifiers alt+m
        wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Kudora\$' | grep -q ." ||
            fail "round $round: Alt+M left the window visible"
        xdotool mousemove "$icon_x" "$icon_y" click 1
        wait_for 10 visible_window '^Kudora$' ||
            fail "round $round: a click on the icon did not bring the window back"
        win=$(visible_window '^Kudora$')
        wait_for 10 place_is "$win" "$1 $2" ||
            fail "round $round: the window came back at $(window_place "$win"), not at $1 $2"
    done
}

# "Close" is the last item of the menu: Up in a menu with nothing chosen yet goes to it.
close_from_the_menu() {
    open_menu
    choose Up Return
    wait_for 20 sh -c "! kill -0 $app" || fail "Close in the panel's menu did not end kudorix"
    wait_for 10 icon_gone || fail "the icon stayed in the panel after Close"
}
