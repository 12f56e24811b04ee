#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The saver inside other programs' windows (a preview box, an XScreenSaver host) and its setup
# dialog, under a real X server and window manager.   Usage: saver_hosts.sh BIN_DIR HOST_HELPER
set -euo pipefail
bin=$(cd "$1" && pwd)
helper=$(readlink -f "$2")
source "$(dirname "$0")/x11-session.sh"
start_x11_session
cd /

# A host window driven through a pipe: "destroy" destroys it.
start_host() {
    rm -f "$e2e_work/host.in" "$e2e_work/host.out"
    mkfifo "$e2e_work/host.in"
    "$helper" 320 240 <"$e2e_work/host.in" >"$e2e_work/host.out" &
    e2e_pids+=($!)
    exec 4>"$e2e_work/host.in"
    wait_for 10 test -s "$e2e_work/host.out" || fail "the host window did not start"
    host=$(head -1 "$e2e_work/host.out")
    [[ $host =~ ^[0-9]+$ ]] || fail "the host window has no id ($host)"
    wait_for 10 sh -c "xwininfo -id $host | grep -q IsViewable" || fail "the host window is not shown"
    read -r hx hy < <(xwininfo -id "$host" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
}
host_shot() { import -window root -crop "320x240+$hx+$hy" +repage "$1"; }
lit() { /usr/bin/convert "$1" -crop "$2" +repage -colorspace Gray -threshold 5% -format '%[fx:mean]' info:; }

# 1. The preview picture inside the host, at its own size from the top-left corner.
start_host
"$bin/kudora-saver" /p "$host" >"$e2e_work/preview.log" 2>&1 &
preview=$!
e2e_pids+=($preview)
picture_in_host() {
    host_shot "$e2e_work/preview.png"
    inside=$(lit "$e2e_work/preview.png" 152x112+0+0)
    beside=$(lit "$e2e_work/preview.png" 160x240+160+0)
    between "$inside" 0.02 1.01 && between "$beside" -1 0.001
}
wait_for 10 picture_in_host || fail "the picture is not in the host ($inside inside, $beside beside)"
kill -0 $preview || fail "the preview ended by itself"
pass "/p puts the picture inside the host window"

echo destroy >&4
start=$(date +%s%N)
wait_for 5 sh -c "! kill -0 $preview 2>/dev/null" || fail "the preview outlived its host"
elapsed=$((($(date +%s%N) - start) / 1000000))
((elapsed < 1000)) || fail "the preview took $elapsed ms to end"
pass "destroying the host ends the preview within a second ($elapsed ms)"
exec 4>&-

# The host's id in hex, as a module's is written: the same picture. A number that names no
# window is said, with a failing status.
start_host
"$bin/kudora-saver" /p "$(printf '0x%x' "$host")" >"$e2e_work/preview-hex.log" 2>&1 &
preview=$!
e2e_pids+=($preview)
wait_for 10 picture_in_host || fail "/p 0x... puts no picture in the host"
echo destroy >&4
wait_for 5 sh -c "! kill -0 $preview 2>/dev/null" || fail "the hex preview outlived its host"
exec 4>&-
status=0
timeout 20 "$bin/kudora-saver" /p 0x7ffffff0 2>"$e2e_work/no-host.err" || status=$?
((status == 1)) || fail "/p with no such window ended with $status"
grep -q 'no window 0x7ffffff0' "$e2e_work/no-host.err" ||
    fail "/p with no such window said: $(cat "$e2e_work/no-host.err")"
pass "/p takes a hex id, and says so when no window has it"

# 2. As an XScreenSaver module in a host window: moving text, ended by SIGTERM.
start_host
"$bin/kudora-saver" -window-id "$host" >"$e2e_work/module.log" 2>&1 &
module=$!
e2e_pids+=($module)
wait_for 20 sh -c "xwininfo -tree -id $host | grep -q 'KDSaver Main Form'" ||
    fail "the module put no window into the host"
# Covered in black with a line of text: a few lit pixels, not the white host.
draws_text() {
    host_shot "$e2e_work/$1.png"
    share=$(lit "$e2e_work/$1.png" 320x240+0+0)
    between "$share" 0.0005 0.3
}
wait_for 10 draws_text one || fail "the module does not draw into the host ($share lit)"
# A later picture shows the text elsewhere, and still only text.
moved() {
    draws_text two || return 1
    difference=$(/usr/bin/compare -metric AE "$e2e_work/one.png" "$e2e_work/two.png" null: 2>&1 || :)
    ((${difference%%.*} > 0 && ${difference%%.*} < 38400))
}
wait_for 10 moved || fail "the text does not move ($difference, $share lit)"
pass "-window-id draws moving text into the host ($difference pixels changed)"
kill -TERM $module
wait_for 5 sh -c "! kill -0 $module 2>/dev/null" || fail "SIGTERM did not end the module"
pass "SIGTERM ends the module"
echo destroy >&4
exec 4>&-

# Every end from outside remembers the compliment shown and ends cleanly: the signals of a
# locker's reset (xsecurelock's SIGUSR1), a terminal and a session, and the host window's loss.
# The options as XScreenSaver 6 writes them, and as older hosts do.
conf="$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"
for ending in USR1 HUP INT TERM host; do
    start_host
    rm -f "$conf"
    case $ending in
    USR1 | host) set -- --window-id "$(printf '0x%x' "$host")" ;;
    INT) set -- --root ;;
    *) set -- -window-id "$host" ;;
    esac
    XSCREENSAVER_WINDOW=$([[ $1 == --root ]] && echo "$host") \
        "$bin/kudora-saver" "$@" >"$e2e_work/ending-$ending.log" 2>&1 &
    module=$!
    e2e_pids+=($module)
    wait_for 20 sh -c "xwininfo -tree -id $host | grep -q 'KDSaver Main Form'" ||
        fail "kudora-saver $* put no window into the host"
    if [[ $ending == host ]]; then echo destroy >&4; else kill -"$ending" $module; fi
    wait_for 5 sh -c "! kill -0 $module 2>/dev/null" || fail "the module outlived its end by $ending"
    status=0
    wait $module || status=$?
    ((status == 0)) || fail "ended by $ending, the module exited with status $status"
    grep -q '^RememberedComp1=.' "$conf" 2>/dev/null || fail "ended by $ending, nothing was remembered"
    exec 4>&-
done
pass "SIGUSR1, SIGHUP, SIGINT, SIGTERM and the host's loss each end the module with the compliment remembered"

# 3. The setup dialog; Esc stores all sixteen keys of "Saver".
"$bin/kudora-saver" /c >"$e2e_work/setup.log" 2>&1 &
setup=$!
e2e_pids+=($setup)
wait_for 20 visible_window '^Kudora Saver Setup$' || fail "no setup dialog"
dialog=$(visible_window '^Kudora Saver Setup$')
# The window manager's title bar and task list show the program's icon.
# (Read whole: grep -q would end the pipe under xprop's long output, which pipefail counts.)
[[ $(xprop -id "$dialog" _NET_WM_ICON) == *"= "* ]] || fail "the setup dialog has no icon"
xdotool windowactivate --sync "$dialog" 2>/dev/null || :
wait_for 10 active_window_is "$dialog" || fail "the setup dialog did not take the focus"
xdotool key Escape
wait_for 10 sh -c "! kill -0 $setup 2>/dev/null" || fail "Esc did not end the setup"
keys=$(awk '/^\[Saver\]/ {on=1; next} /^\[/ {on=0} on && /=/' "$XDG_CONFIG_HOME/Kudorix/Kudorix.conf" | wc -l)
[[ $keys -eq 16 ]] || fail "Esc stored $keys keys of Saver, not 16"
pass "/c shows the setup dialog with its icon, and Esc stores all sixteen keys"

# 4. Stopped during the setup dialog's preview: what the preview showed is remembered.
rm -f "$conf"
"$bin/kudora-saver" /c >"$e2e_work/setup2.log" 2>&1 &
setup=$!
e2e_pids+=($setup)
wait_for 20 visible_window '^Kudora Saver Setup$' || fail "no setup dialog the second time"
dialog=$(visible_window '^Kudora Saver Setup$')
# The middle of its Preview button: 2400 + 975 / 2 and 4200 + 375 / 2 of the dialog's 5415 x
# 4695 twips, which grow with the desktop's font.
read -r dw dh < <(xwininfo -id "$dialog" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
xdotool mousemove --window "$dialog" $((dw * 2887 / 5415)) $((dh * 4387 / 4695)) click 1
wait_for 20 visible_window '^KDSaver Main Form$' || fail "Preview showed no saver"
kill -TERM $setup
wait_for 5 sh -c "! kill -0 $setup 2>/dev/null" || fail "SIGTERM did not end the setup's preview"
status=0
wait $setup || status=$?
((status == 0)) || fail "SIGTERM ended the setup's preview with status $status"
grep -q '^RememberedComp1=.' "$conf" 2>/dev/null || fail "SIGTERM during a preview remembered nothing"
pass "SIGTERM during the setup dialog's preview ends it with the compliment remembered"
echo "9 passed, 0 failed"
