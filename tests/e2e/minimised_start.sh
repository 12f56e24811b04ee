#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix started minimised where no notification area shows its icon (a desktop without one,
# a panel that never came): the window waits minimised, and brought back by the window
# manager, as a taskbar, a dash or a pager brings it, it shows a compliment, never an empty box.
# Usage: minimised_start.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/x11-session.sh"
start_x11_session
cd "$bin"
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
mkdir -p "$(dirname "$conf")"

# Not shown yet, so not known by being visible: by its class and name together.
main_window() {
    local id
    for id in $(xdotool search --classname '^kudorix$'); do
        if xprop -id "$id" WM_NAME | grep -q '= "Kudora"$'; then echo "$id"; return; fi
    done
}
main_window_made() { [[ -n $(main_window) ]]; }
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
# The compliment box (below the banner) holds dark text on white.
shows_text() { between "$(dark_share "$win" 330x40+10+60)" 0.005 1.01; }

# Each way a window manager is asked to bring a window back, from a fresh minimised start.
for way in "xdotool windowactivate" "wmctrl -i -a"; do
    printf '[Startup]\nStartMinimized=True\nTimerOn=False\n' >"$conf"
    ./kudorix >"$e2e_work/kudorix.log" 2>&1 &
    app=$!
    e2e_pids+=($app)
    wait_for 20 main_window_made || fail "no window \"Kudora\""
    win=$(main_window)
    wait_for 10 iconic "$win" || fail "the window did not start minimised: $(xprop -id "$win" WM_STATE)"
    $way "$win"
    wait_for 10 visible_window '^Kudora$' || fail "$way did not bring the window back"
    wait_for 10 shows_text ||
        fail "$way: the window shows no compliment ($(dark_share "$win" 330x40+10+60))"
    pass "started minimised and brought back by $way, the window shows a compliment"
    kill -TERM "$app"
    wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end"
done
echo "2 passed, 0 failed"
