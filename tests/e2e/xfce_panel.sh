#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix in the Xfce panel's notification area, used with the mouse and keyboard as a user
# does: the real xfce4-panel (a StatusNotifierItem host that opens the exported menu itself)
# and xfwm4, on a private session bus.
# Usage: xfce_panel.sh BIN_DIR
set -euo pipefail
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/x11-session.sh"
source "$(dirname "$0")/sni-item.sh"
source "$(dirname "$0")/panel-checks.sh"
desktop_logs="xfwm4.log xfconfd.log"

# A full-HD screen for the panel's default layout: a top panel with the notification area left
# of the clock.
start_x_server 1920x1080
export XDG_CONFIG_HOME=$e2e_work/config XDG_RUNTIME_DIR=$e2e_work/runtime
mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A panel configuration of its own keeps the panel from asking how to set itself up.
cp /etc/xdg/xfce4/panel/default.xml \
    "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml"
# Started here rather than by the bus, which would start it without this XDG_CONFIG_HOME.
xfconfd=$(sed -n 's/^Exec=//p' /usr/share/dbus-1/services/org.xfce.Xfconf.service)
# A speech service started on demand in the throw-away runtime folder would outlive the test.
export SPEECHD_ADDRESS=unix_socket:$e2e_work/no-speech/speechd.sock
export NO_AT_BRIDGE=1

$xfconfd >"$e2e_work/xfconfd.log" 2>&1 &
e2e_pids+=($!)
wait_for 20 bus_name_owned org.xfce.Xfconf || fail "xfconfd did not start"
start_window_manager xfwm4
# The default layout's top panel: the notification area in its right half.
icon_area=960x32+960+0
start_panel_and_kudorix xfce4-panel
pass "the icon shows in the top panel's notification area ($icon_x,$icon_y)"

open_menu
menu=$(panel_menus)
before=$(window_print "$menu")
menu_changed() { [[ $(window_print "$menu") != "$before" ]]; }
xdotool key Down
wait_for 5 menu_changed || fail "Down did not move in the panel's menu"
xdotool key Escape
menu_holds_the_programs_items
pass "a right click opens the panel's menu with the program's items, and the keys move in it"

toggle_the_timer_twice
[[ $first == "Kudora Timer On" ]] || {
    open_menu
    choose Down Down Return
    wait_for 10 tip_is "Kudora Timer On" || fail "Timer On did not turn the timer on"
}
pass "Timer On in the panel's menu turns the timer off and on (the tip follows)"

# Whether the tip names a pause that ends in an hour (a minute either way).
seconds_of_day() { awk -F: '{ print $1 * 3600 + $2 * 60 + $3 }' <<<"$1"; }
paused_an_hour() {
    [[ $(tip) =~ ^Kudora\ Timer\ Paused\ until\ ([0-9]{2}:[0-9]{2}:[0-9]{2})$ ]] || return 1
    local until now
    until=$(seconds_of_day "${BASH_REMATCH[1]}")
    now=$(seconds_of_day "$(date +%T)")
    local off=$(((until - now - 3600 + 86400 + 43200) % 86400 - 43200))
    ((off > -60 && off < 60))
}
# "Pause" is the third item; its submenu opens with its first item chosen. The program greys or
# offers the pause items as the menu opens, and the keys wait for that: they pass over greyed ones.
open_menu
wait_for 10 menu_reads 'Timer On (checked)|Pause|For an hour|Until tomorrow|Resume (greyed)|' ||
    fail "with the timer on, the opened menu reads \"$(menu_layout)\""
xdotool key Down Down Down Right
wait_for 10 menus_open 2 || fail "Right on Pause did not open its submenu"
choose Return
wait_for 10 paused_an_hour || fail "Pause, For an hour left the tip at \"$(tip)\""
open_menu
wait_for 10 menu_reads 'Pause|For an hour|Until tomorrow|Resume|' ||
    fail "while paused, the opened menu reads \"$(menu_layout)\""
xdotool key Down Down Down Right
wait_for 10 menus_open 2 || fail "Right on Pause did not open its submenu"
choose Down Down Return
wait_for 10 tip_is "Kudora Timer On" || fail "Pause, Resume left the tip at \"$(tip)\""
pass "Pause, For an hour pauses the timer for an hour and Pause, Resume ends the pause"

open_menu
choose Down Down Down Down Down Down Return
wait_for 10 visible_window '^Kudora Preferences$' ||
    fail "Preferences... opened no Preferences window"
prefs=$(visible_window '^Kudora Preferences$')
xdotool windowactivate --sync "$prefs" 2>/dev/null || :
wait_for 10 active_window_is "$prefs" || fail "the Preferences window did not take the focus"
xdotool key Escape
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Kudora Preferences\$' | grep -q ." ||
    fail "Escape did not close the Preferences window"
pass "Preferences... in the panel's menu opens the Preferences window"

minimize_and_restore_five_times 1400 700
pass "Alt+M and a click on the icon, five times: the window comes back where it was moved"

close_from_the_menu
pass "Close in the panel's menu ends kudorix and its icon goes"
echo "7 passed, 0 failed"
