#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The saver on a sway with two outputs, started by swayidle as the README tells sway users:
# both outputs covered, the lock's timeout not held up by the saver, a second start refused,
# no X server started for it, and a mouse moving on the second output ends it. Sway refuses
# to run as root: run as root, the test goes on as an unprivileged user of its own.
# Usage: sway_saver.sh BIN_DIR WL_POINTER
set -euo pipefail
if [[ $(id -u) -eq 0 ]]; then
    user=kudora-e2e
    id "$user" >/dev/null 2>&1 || useradd --system --create-home --shell /bin/bash "$user"
    copy=$(mktemp -d /tmp/kudora-sway-saver.XXXXXX)
    trap 'rm -rf "$copy"' EXIT
    cp -r "$1" "$copy/bin"
    cp "$2" "$copy/wl_pointer"
    cp "$0" "$(dirname "$0")/x11-session.sh" "$copy/"
    chmod -R a+rX "$copy"
    status=0
    # A sanitizer build keeps its options (the leak suppressions).
    runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
        LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
        bash "$copy/sway_saver.sh" "$copy/bin" "$copy/wl_pointer" || status=$?
    exit $status
fi
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
pointer=$2

source "$(dirname "$0")/x11-session.sh"
work=$e2e_work
# Run from this test's folder, so that its cleanup finds whatever sway started from there.
ln -s "$(cd "$1" && pwd)" "$work/bin"
bin=$work/bin

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Kudorix" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Saver]\nUseVoice=False\n' >"$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
# Xwayland as sway ships it: started when the first X client connects.
printf 'output HEADLESS-1 resolution 1920x1080 position 0 0\n' >"$work/sway.conf"
# No platform chosen, as a sway session's programs have it.
unset DISPLAY QT_QPA_PLATFORM
sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
e2e_pids+=($!)
wait_for 20 sh -c "ls '$XDG_RUNTIME_DIR'/wayland-* '$XDG_RUNTIME_DIR'/sway-ipc.*.sock" ||
    fail "sway did not start"
export WAYLAND_DISPLAY SWAYSOCK
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -1)")
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -1)
swaymsg create_output >/dev/null
swaymsg output HEADLESS-2 resolution 1920x1080 position 1920 0 >/dev/null
# What sway's programs see: the X display they would start Xwayland on.
swaymsg exec "echo \$DISPLAY >'$work/display'" >/dev/null
wait_for 10 test -s "$work/display" || fail "sway offers no X display"
x_display=$(cat "$work/display")
xwayland_runs() { pgrep -u "$(id -u)" -a -x Xwayland | grep -q -- " $x_display "; }
! xwayland_runs || fail "Xwayland runs before the saver"

# "output saver-windows...": the output, fullscreen mode and pid of each saver window.
savers() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, output):
    if node.get("type") == "output":
        output = node["name"]
    if node.get("app_id") == "org.kudora.KudoraSaver":
        print(output, node["fullscreen_mode"], node["pid"], node["name"].replace(" ", "_"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, output)
walk(json.load(sys.stdin), None)'
}
both_covered() {
    [[ $(savers | awk '$2 == 1 { print $1 }' | sort | tr '\n' ' ') == "HEADLESS-1 HEADLESS-2 " ]]
}

# The README's lines, with short timeouts: the saver, then the lock.
swaymsg exec "swayidle -w timeout 1 '$bin/kudora-saver /s >>$work/saver.log 2>&1 &' \
    timeout 4 'touch $work/locked' >$work/swayidle.log 2>&1" >/dev/null
wait_for 20 both_covered || fail "the saver does not cover both outputs: $(savers)"
read -r saver < <(savers | awk '{ print $3 }' | sort -u)
e2e_pids+=("$saver")
[[ $(savers | awk '{ print $3 }' | sort -u | wc -l) == 1 ]] || fail "more than one saver: $(savers)"
echo "PASS: one saver covers both outputs, full screen on each"

# The compliment on the first output. (The second one's window goes straight to its output,
# which a screenshot of a headless output does not see.)
lit() {
    grim -o "$1" "$work/$1.png"
    /usr/bin/convert "$work/$1.png" -colorspace Gray -threshold 5% -format '%[fx:mean]' info:
}
shows_text() { awk -v s="$(lit HEADLESS-1)" 'BEGIN { exit !(s > 0.0001) }'; }
wait_for 10 shows_text || fail "the saver shows no compliment"
echo "PASS: the compliment shows on the first output"

wait_for 20 test -e "$work/locked" || fail "the lock's timeout did not come while the saver runs"
kill -0 "$saver" || fail "the saver ended before the lock came"
echo "PASS: swayidle's lock comes while the saver runs"

# A script: sway would take a ";" as the end of its own command.
printf '%s\n' "$bin/kudora-saver /s >>$work/second.log 2>&1" "echo \$? >$work/second.rc" \
    >"$work/second.sh"
swaymsg exec "sh $work/second.sh" >/dev/null
wait_for 20 test -s "$work/second.rc" || fail "a second saver did not end"
[[ $(cat "$work/second.rc") == 0 ]] || fail "a second saver ended with $(cat "$work/second.rc")"
[[ $(savers | wc -l) == 2 ]] || fail "a second saver opened windows: $(savers)"
echo "PASS: a second kudora-saver /s while one runs opens nothing"

! xwayland_runs || fail "the saver started Xwayland: $(pgrep -a -x Xwayland)"
echo "PASS: no Xwayland was started"

# Idle again after the input below, swayidle would start the saver anew.
swayidle_pid=$(pgrep -u "$(id -u)" -f -- "^swayidle .*$work/" || :)
[[ -n $swayidle_pid ]] && kill "$swayidle_pid"
moves=(move 2400 300 wait 500)
for i in $(seq 80); do moves+=(move $((2400 + (i % 2) * 300 + i)) $((300 + i * 5)) wait 20); done
"$pointer" 3840 1080 "${moves[@]}"
wait_for 10 sh -c "! kill -0 $saver" || fail "moving the mouse on the second output did not end the saver"
echo "PASS: moving the mouse on the second output ends the saver"

! grep -q "qt\.qpa" "$work/saver.log" "$work/second.log" ||
    fail "Qt's platform warned: $(grep -h qt.qpa "$work/saver.log" "$work/second.log")"
echo "PASS: nothing on the saver's error output from Qt's platform"
echo "6 passed, 0 failed"
