#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main program as a user meets it, under a real X server, window manager and tray.
# Usage: main_program.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/x11-session.sh"
start_x11_session --tray
cd "$bin"

start_kudorix
# The compliment box (below the banner) holds dark text on white.
shows_text() { between "$(dark_share "$win" 330x40+10+60)" 0.005 1.01; }
wait_for 10 shows_text || fail "no compliment text shown ($(dark_share "$win" 330x40+10+60))"
pass "the window shows a compliment"

wait_for 10 test -n "$(tray_icons)" || fail "no notification icon"
[[ $(tray_icons | wc -l) -eq 1 ]] || fail "more than one icon"
xdotool windowminimize "$win"
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Kudora\$' | grep -q ." ||
    fail "minimising left the window visible"
[[ $(tray_icons | wc -l) -eq 1 ]] || fail "the icon went away"
pass "minimise hides the window and the icon remains"

read -r x y < <(tray_icons)
xdotool mousemove "$x" "$y" click 1
wait_for 10 visible_window '^Kudora$' || fail "a click on the icon did not restore the window"
pass "a click on the icon restores the window"

xdotool windowminimize "$win"
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Kudora\$' | grep -q ." ||
    fail "minimising did not hide the window"
start=$SECONDS
timeout 20 ./kudorix >"$e2e_work/second.log" 2>&1 || fail "the second instance failed"
((SECONDS - start < 10)) || fail "the second instance did not end at once"
wait_for 10 visible_window '^Kudora$' || fail "the second start did not bring the window back"
[[ $(tray_icons | wc -l) -eq 1 ]] || fail "the second instance added an icon"
kill -0 "$app" || fail "the first instance went away"
pass "a second kudorix brings the window back and ends at once without a second icon"

win=$(visible_window '^Kudora$')
xdotool windowactivate --sync "$win" 2>/dev/null || :
wait_for 10 active_window_is "$win" || fail "the window did not take the focus"
windows=$(xdotool search --onlyvisible --classname kudorix | wc -l)
xdotool key --clearmodifiers alt+f
# The File menu is a window of its own.
wait_for 10 sh -c "[ \$(xdotool search --onlyvisible --classname kudorix | wc -l) -gt $windows ]" ||
    fail "alt+f did not open the File menu"
xdotool key x
wait_for 10 sh -c "! kill -0 $app" || fail "E&xit did not end the program"
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
for key in Sex Restriction AppPath ForeColor FontName FontSize FontBold FontItalic \
    FontUnderLine FontStrikethru StartMinimized TimerOn TimerMinutes Startup UseVoice \
    CurrentVoice RememberedComp1; do
    grep -q "^$key=" "$conf" || fail "E&xit did not write $key"
done
grep -q "^AppPath=$bin\$" "$conf" || fail "AppPath is not the program's folder"
[[ -z $(tray_icons) ]] || fail "the icon stayed after exit"
pass "E&xit writes the whole Startup section and removes the icon"
echo "5 passed, 0 failed"
