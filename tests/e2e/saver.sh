#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen saver as the system runs it, under a real X server and window manager.
# Usage: saver.sh BIN_DIR HOST_WINDOW
set -euo pipefail
bin=$(cd "$1" && pwd)
host=$2
source "$(dirname "$0")/x11-session.sh"
start_x11_session
cd /   # the saver must find its database without help from the working directory

saver_windows() { xdotool search --name '^KDSaver Main Form$' 2>/dev/null | wc -l; }

"$bin/kudora-saver" /s >"$e2e_work/saver.log" 2>&1 &
saver=$!
e2e_pids+=($saver)
wait_for 20 visible_window '^KDSaver Main Form$' || fail "no saver window"
win=$(visible_window '^KDSaver Main Form$')
read -r width height < <(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
[[ "$width x $height" == "1024 x 768" ]] || fail "the saver does not cover the screen ($width x $height)"
# A black screen with one line of text: a few lit pixels, far from all of them.
drawn() { between "$(lit_share "$win" 1024x768+0+0)" 0.0005 0.2; }
wait_for 10 drawn || fail "no compliment drawn ($(lit_share "$win" 1024x768+0+0))"
pass "/s covers the screen with a compliment"
for state in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    xprop -id "$win" _NET_WM_STATE | grep -q "$state" ||
        fail "the saver window lacks $state: $(xprop -id "$win" _NET_WM_STATE)"
done
pass "the saver window keeps out of task bars and pagers"

# "W H X Y" of what is lit on the screen: the text, and anything it left behind.
lit_box() {
    import -window root "$e2e_work/lit.png"
    /usr/bin/convert "$e2e_work/lit.png" -colorspace Gray -threshold 5% -trim \
        -format '%w %h %X %Y\n' info:
}
read -r w0 h0 x0 y0 < <(lit_box)
# Bounce moves diagonally: 80 px from the start is more than 50 px down or up.
moved_far() {
    read -r w h x y < <(lit_box)
    (((x - x0) ** 2 + (y - y0) ** 2 > 80 ** 2))
}
wait_for 20 moved_far || fail "the text did not move ($w0 x $h0 at $x0 $y0)"
# One line of 18 pt text is under 40 px high (its width depends on how much of it is on the
# screen); what it left behind on its way would make the lit part far higher.
one_line() { ((h > 0 && h <= 45)); }
one_line || fail "the moving text left trails ($w x $h, was $w0 x $h0)"
pass "the text moves and leaves nothing behind"

# Hidden and shown again (as a locker or a compositor may do): the saver shows as it is now, not
# an older picture of itself with a second text where an earlier one was.
xdotool windowunmap --sync "$win"
xdotool windowmap --sync "$win"
shows_one_text() { read -r w h x y < <(lit_box); one_line; }
wait_for 10 shows_one_text || fail "shown again, the saver shows more than its text ($w x $h)"
# And stays so: a stale picture may come a moment later.
sleep 0.5
shows_one_text || fail "shown again, the saver shows more than its text ($w x $h)"
pass "hidden and shown again, the saver shows only its text"

before=$(saver_windows)
start=$SECONDS
timeout 20 "$bin/kudora-saver" /s || fail "the second /s failed"
((SECONDS - start < 10)) || fail "the second /s did not end at once"
[[ $(saver_windows) -eq $before ]] || fail "a second /s opened a window"
pass "a second /s opens nothing"

# A window manager that keeps its clients deeper than a frame (a frame plus a wrapper): a saver
# and its hidden setup dialog there still count as a running saver.
kill "$saver"
wait "$saver" 2>/dev/null || :
wait_for 10 sh -c "[ \$(xdotool search --name '^KDSaver Main Form\$' 2>/dev/null | wc -l) -eq 0 ]" ||
    fail "the saver window stayed after its end"
mkfifo "$e2e_work/nested-in"
"$host" 50 50 --nested "KDSaver Main Form" <"$e2e_work/nested-in" >"$e2e_work/nested1" &
nested1=$!
"$host" 50 50 --nested "Kudora Saver Setup" <"$e2e_work/nested-in" >"$e2e_work/nested2" &
nested2=$!
e2e_pids+=($nested1 $nested2)
exec 4>"$e2e_work/nested-in" # their input stays open until this closes
wait_for 10 test -s "$e2e_work/nested2" || fail "the nested windows were not made"
wait_for 10 test -s "$e2e_work/nested1" || fail "the nested windows were not made"
start=$SECONDS
timeout 20 "$bin/kudora-saver" /s || fail "/s beside a nested saver failed"
((SECONDS - start < 10)) || fail "/s did not see the saver three levels down"
pass "a saver kept three levels down by the window manager still counts as running"
exec 4>&-
wait_for 10 sh -c "[ \$(xdotool search --name '^KDSaver Main Form\$' 2>/dev/null | wc -l) -eq 0 ]" ||
    fail "the nested windows stayed"

# A saver in German (its hidden setup dialog has a German title) counts as running too.
LANGUAGE=de "$bin/kudora-saver" /s >"$e2e_work/saver1.log" 2>&1 &
saver=$!
e2e_pids+=($saver)
wait_for 20 visible_window '^KDSaver Main Form$' || fail "no saver window again"
xdotool search --name '^Kudora-Bildschirmschoner einrichten$' >/dev/null ||
    fail "the German saver has no German setup dialog"
start=$SECONDS
timeout 20 "$bin/kudora-saver" /s || fail "/s beside a saver in German failed"
((SECONDS - start < 10)) || fail "/s did not see the saver in German"
kill -0 "$saver" 2>/dev/null || fail "/s ended the saver in German"
pass "a saver in German counts as running too"

for args in "-s" " /s" "/p"; do
    start=$SECONDS
    timeout 20 "$bin/kudora-saver" "$args" || fail "\"$args\" failed"
    ((SECONDS - start < 10)) || fail "\"$args\" did not end at once"
    [[ $(saver_windows) -eq $before ]] || fail "\"$args\" opened a window"
done
pass "-s, \" /s\" and /p without a handle open nothing and end"

xdotool key space
wait_for 10 sh -c "! kill -0 $saver 2>/dev/null" || fail "a key did not end the saver"
remembered=$(sed -n 's/^RememberedComp1=//p' "$XDG_CONFIG_HOME/Kudorix/Kudorix.conf")
[[ -n $remembered ]] || fail "RememberedComp1 is empty"
# The store quotes a value with a comma in it, and escapes the quotes inside.
remembered=${remembered#\"}
remembered=${remembered%\"}
remembered=${remembered//\\\"/\"}
"$bin/kudora-db" export "$bin/comps.de.va" >"$e2e_work/all.tsv"
grep -qF -- "$remembered" "$e2e_work/all.tsv" ||
    fail "RememberedComp1 holds no compliment of the German database: $remembered"
pass "a key ends the saver and RememberedComp1 holds the compliment shown"

rm -f "$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"
"$bin/kudora-saver" /s >"$e2e_work/saver2.log" 2>&1 &
saver=$!
e2e_pids+=($saver)
wait_for 20 visible_window '^KDSaver Main Form$' || fail "no saver window the second time"
# Shown means picked: the compliment is chosen before the window is.
kill -TERM "$saver"
status=0
wait "$saver" || status=$?
[[ $status -eq 0 ]] || fail "SIGTERM ended the saver with status $status"
grep -q '^RememberedComp1=.' "$XDG_CONFIG_HOME/Kudorix/Kudorix.conf" ||
    fail "SIGTERM did not save the memory"
pass "SIGTERM (a locker or the session taking over) saves the memory and exits 0"

# Over the desktop as it was: where the text was, the desktop shows again.
xsetroot -solid '#336699'
printf '[Saver]\nOnTop=1\nSaverType=Bounce\nSpeed=40\n' >"$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"
"$bin/kudora-saver" /s >"$e2e_work/saver3.log" 2>&1 &
saver=$!
e2e_pids+=($saver)
wait_for 20 visible_window '^KDSaver Main Form$' || fail "no saver window over the desktop"
# The share of the screen that is the desktop's colour, and "X Y" of everything else.
desktop_share() {
    /usr/bin/convert "$e2e_work/desk.png" -fill black -opaque '#336699' -fill white +opaque black \
        -negate -format '%[fx:mean]' info:
}
text_at() {
    import -window root "$e2e_work/desk.png"
    /usr/bin/convert "$e2e_work/desk.png" -fill black -opaque '#336699' -colorspace Gray \
        -threshold 5% -trim -format '%X %Y\n' info:
}
shows_text_over_desktop() {
    import -window root "$e2e_work/desk.png"
    between "$(desktop_share)" 0.5 0.9999
}
wait_for 10 shows_text_over_desktop || fail "no text over the desktop ($(desktop_share))"
read -r x0 y0 < <(text_at)
moved_over_desktop() {
    read -r x y < <(text_at)
    (((x - x0) ** 2 + (y - y0) ** 2 > 100 ** 2))
}
wait_for 20 moved_over_desktop || fail "the text did not move over the desktop"
share=$(desktop_share) # of the picture the last look took
between "$share" 0.97 1.01 || fail "the desktop does not show where the text was ($share)"
kill -TERM "$saver"
wait "$saver" || :
pass "over the desktop, the desktop shows again where the text was ($share)"
echo "9 passed, 0 failed"
