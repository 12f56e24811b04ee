#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The user's own compliments as a user makes them, under a real X server and window manager:
# two kept from the window come alone once restricted to Favourites, and a compliment added in
# My Compliments is what the saver shows.   Usage: own_compliments.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/x11-session.sh"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "no session bus (run under tools/test-services.sh)"
e2e_deadline 180
start_x11_session
export HOME=$e2e_work/home XDG_DATA_HOME=$e2e_work/data
mkdir -p "$HOME" "$XDG_DATA_HOME"
# A program folder of the test's own whose bundled database holds twelve compliments (more than
# the ten remembered): a restriction to two kept ones finds them at once, and removing all in the
# dialog takes a few writes.
cp -r "$bin" "$e2e_work/bin"
bin=$e2e_work/bin
rm -f "$bin"/comps*.va
printf '[Types]\n0\tNo Restriction\n1\tKindness\n2\tWork\n[Comps]\n' >"$e2e_work/small.tsv"
types=(Kindness Work)
for n in {1..12}; do
    printf 'M,F,B\t%s\tSmall database compliment number %s.\n' "${types[n % 2]}" "$n"
done >>"$e2e_work/small.tsv"
"$bin/kudora-db" build "$e2e_work/small.tsv" "$bin/comps.va" >"$e2e_work/build.log" 2>&1 ||
    fail "kudora-db could not build the small database: $(cat "$e2e_work/build.log")"
own=$XDG_DATA_HOME/kudora/comps.va
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
bundled_sum=$(md5sum <"$bin/comps.va")
# Started away from the program's folder: a comps.va in the working folder would win.
cd "$e2e_work"

shown() { "$bin/kudorix" --status | sed -n 's/^Compliment: //p'; }
# The compliments of the own database carrying type $1, one a line.
own_of_type() {
    "$bin/kudora-db" export "$own" | awk -F'\t' -v type="$1" '
        /^\[Comps\]/ { comps = 1; next } /^\[/ { comps = 0 }
        comps && NF == 3 { n = split($2, t, /, */); for (i = 1; i <= n; i++) if (t[i] == type) print $3 }'
}
own_count() { "$bin/kudora-db" export "$own" | awk -F'\t' '/^\[Comps\]/ { c = 1; next } c && NF == 3' | wc -l; }
is_favourite() { own_of_type Favourites 2>/dev/null | grep -qxF -- "$1"; }
holds() { "$bin/kudora-db" export "$own" | awk -F'\t' 'NF == 3 { print $3 }' | grep -qxF -- "$1"; }
own_count_is() { [[ $(own_count) -eq $1 ]]; }
keep_shown() {
    xdotool windowactivate --sync "$win" 2>/dev/null || :
    wait_for 10 active_window_is "$win" || fail "the window did not take the focus"
    xdotool key --clearmodifiers ctrl+k
    wait_for 10 is_favourite "$1" || fail "Ctrl+K did not keep \"$1\""
}
start_window() {
    "$bin/kudorix" >>"$e2e_work/kudorix.log" 2>&1 &
    app=$!
    e2e_pids+=("$app")
    wait_for 20 visible_window '^Kudora$' || fail "the window \"Kudora\" did not appear"
    win=$(visible_window '^Kudora$')
    wait_for 20 sh -c "'$bin/kudorix' --status | grep -q '^Compliment: .'" ||
        fail "the window shows no compliment"
}
quit_window() {
    timeout 30 "$bin/kudorix" --quit || fail "--quit failed"
    wait_for 10 sh -c "! kill -0 $app" || fail "--quit did not end the program"
    local status=0
    wait "$app" || status=$?
    ((status == 0)) || fail "kudorix ended with status $status"
}

step "Keep twice"
start_window
first=$(shown)
keep_shown "$first"
timeout 20 "$bin/kudorix" --tell-now || fail "--tell-now failed"
wait_for 10 sh -c "[ \"\$('$bin/kudorix' --status | sed -n 's/^Compliment: //p')\" != \"\$1\" ]" _ "$first" ||
    fail "--tell-now did not change the compliment"
second=$(shown)
keep_shown "$second"
"$bin/kudora-db" check "$own" >"$e2e_work/check.log" 2>&1 || fail "the own database fails its check"
printf '%s\n' "$first" "$second" | sort >"$e2e_work/kept"
own_of_type Favourites | sort >"$e2e_work/favourites"
cmp -s "$e2e_work/kept" "$e2e_work/favourites" ||
    fail "Favourites holds $(cat "$e2e_work/favourites"), not the two kept"
[[ $(md5sum <"$bin/comps.va") == "$bundled_sum" ]] || fail "the bundled comps.va was written"
pass "two Ctrl+K make Favourites of exactly those two in $own; the bundled file is unchanged"

step "Restricted to Favourites"
quit_window
sed -i 's/^Restriction=.*/Restriction=Favourites/' "$conf"
grep -qx 'Restriction=Favourites' "$conf" || fail "no Restriction in $conf"
cd /
told=0
for _ in {1..8}; do
    # The memory of the last ten would soon leave neither of the two to pick.
    sed -i '/^RememberedComp/d' "$conf"
    status=0
    text=$(timeout 20 "$bin/kudorix" --tell 2>"$e2e_work/tell.err") || status=$?
    if ((status == 0)); then
        grep -qxF -- "$text" "$e2e_work/kept" || fail "--tell restricted to Favourites said \"$text\""
        told=$((told + 1))
    else
        # A pick gives up after a bounded number of draws over the whole database; two in it
        # are missed now and then, which is said, never answered with another compliment.
        ((status == 1)) || fail "--tell ended with $status: $(cat "$e2e_work/tell.err")"
    fi
done
((told > 0)) || fail "--tell restricted to Favourites never found a kept one"
pass "restricted to Favourites, --tell from / says only the two kept ($told of 8 found)"
cd "$e2e_work"

step "My Compliments"
sed -i 's/^Restriction=.*/Restriction=No Restriction/' "$conf"
start_window
xdotool windowactivate --sync "$win" 2>/dev/null || :
wait_for 10 active_window_is "$win" || fail "the window did not take the focus"
xdotool key --clearmodifiers alt+o
# The menu is a window of its own; "m" then opens the dialog from it.
wait_for 10 sh -c "[ \$(xdotool search --onlyvisible --classname kudorix | wc -l) -gt 1 ]" ||
    fail "alt+o did not open the Options menu"
xdotool key m
wait_for 10 visible_window '^My Compliments$' || fail "&My Compliments... opened no dialog"
dialog=$(visible_window '^My Compliments$')
wait_for 10 active_window_is "$dialog" || fail "the dialog did not take the focus"
# A question or message box of the dialog: the window with the focus, named "Kudora".
box_active() {
    local id
    id=$(xdotool getactivewindow 2>/dev/null) || return 1
    [[ $id != "$win" && $(xdotool getwindowname "$id") == Kudora ]]
}
answer_box() {
    wait_for 10 box_active || fail "$1: no question or message came"
    xdotool key --clearmodifiers "$2"
    wait_for 10 active_window_is "$dialog" || fail "$1: the dialog did not take the focus back"
}
# The saver draws over the whole database: only a compliment alone in it is the one the saver
# must show. All are removed but the last, which the dialog keeps (the picker needs one).
xdotool key --clearmodifiers alt+f Tab ctrl+a Delete
wait_for 10 box_active || fail "Delete of all: no question came"
# Answered, the removals run and the refusal of the last one comes at once, in a box of its own.
xdotool key --clearmodifiers alt+y
# Each removal is a whole write of its own; the last one is refused, and that is said.
wait_for 60 own_count_is 1 || fail "Delete of all left $(own_count)"
answer_box "the last compliment" Return
mine="My own e2e compliment, typed $$"
xdotool key --clearmodifiers alt+a
wait_for 10 visible_window '^Add Compliment$' || fail "&Add... opened no editor"
editor=$(visible_window '^Add Compliment$')
wait_for 10 active_window_is "$editor" || fail "the editor did not take the focus"
xdotool type --delay 20 "$mine"
xdotool key --clearmodifiers alt+o
wait_for 10 holds "$mine" || fail "&Ok did not add \"$mine\""
wait_for 10 active_window_is "$dialog" || fail "the dialog did not take the focus back"
# The one left before is the list's first row.
xdotool key --clearmodifiers alt+f Tab Home Delete
answer_box "Delete of the first" alt+y
wait_for 10 own_count_is 1 || fail "the first was not removed"
holds "$mine" || fail "\"$mine\" was removed instead"
xdotool key --clearmodifiers alt+c
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^My Compliments\$' | grep -q ." ||
    fail "&Close left the dialog open"
[[ $(md5sum <"$bin/comps.va") == "$bundled_sum" ]] || fail "the bundled comps.va was written"
pass "My Compliments by keyboard: all removed, one added, the bundled file unchanged"
quit_window

step "The saver"
cd /
# What the window showed is no answer: the saver's own pick comes first.
sed -i '/^RememberedComp/d' "$conf"
"$bin/kudora-saver" /s >"$e2e_work/saver.log" 2>&1 &
saver=$!
e2e_pids+=("$saver")
wait_for 20 visible_window '^KDSaver Main Form$' || fail "no saver window"
saver_win=$(visible_window '^KDSaver Main Form$')
drawn() { between "$(lit_share "$saver_win" 1024x768+0+0)" 0.0005 0.2; }
wait_for 10 drawn || fail "the saver drew no compliment"
# Shown means picked and remembered; SIGTERM saves the memory.
kill -TERM "$saver"
wait "$saver" || fail "SIGTERM ended the saver with a failure"
remembered=$(sed -n 's/^RememberedComp1=//p' "$conf")
remembered=${remembered#\"}
remembered=${remembered%\"}
remembered=${remembered//\\\"/\"}
[[ $remembered == "$mine" ]] || fail "the saver showed \"$remembered\", not \"$mine\""
pass "the saver started from / shows the compliment added in My Compliments"
echo "$passed passed, 0 failed"
