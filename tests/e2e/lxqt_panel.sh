#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix in LXQt's panel, used with the mouse and keyboard as a user does: the real lxqt-panel
# in its default layout (its status notifier plugin is a StatusNotifierItem host that opens the
# exported menu itself) with openbox, LXQt's window manager, on a private session bus.
# Usage: lxqt_panel.sh BIN_DIR
set -euo pipefail
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/x11-session.sh"
source "$(dirname "$0")/sni-item.sh"
source "$(dirname "$0")/panel-checks.sh"
desktop_logs=openbox.log

start_x_server 1920x1080
export XDG_CONFIG_HOME=$e2e_work/config XDG_RUNTIME_DIR=$e2e_work/runtime
mkdir -p "$XDG_CONFIG_HOME/lxqt" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The panel as LXQt installs it: one panel at the bottom, the notification area on its right.
cp /usr/share/lxqt/panel.conf "$XDG_CONFIG_HOME/lxqt/"
export SPEECHD_ADDRESS=unix_socket:$e2e_work/no-speech/speechd.sock
export NO_AT_BRIDGE=1

start_window_manager openbox
# The default layout's bottom panel: the notification area in its right half.
icon_area=960x48+960+1032
start_panel_and_kudorix lxqt-panel
pass "the icon shows in the bottom panel's notification area ($icon_x,$icon_y)"

open_menu
xdotool key Escape
wait_for 10 menus_open 0 || fail "Escape did not close the panel's menu"
menu_holds_the_programs_items
pass "a right click opens the panel's menu with the program's items"

toggle_the_timer_twice
pass "Timer On in the panel's menu turns the timer off and on (the tip follows)"

minimize_and_restore_five_times 1400 600
pass "Alt+M and a click on the icon, five times: the window comes back where it was moved"

close_from_the_menu
pass "Close in the panel's menu ends kudorix and its icon goes"
echo "5 passed, 0 failed"
