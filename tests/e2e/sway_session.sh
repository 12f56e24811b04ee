#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix and the saver on Wayland as a sway user meets them: sway (headless) with waybar's
# notification area and mako, Qt's wayland platform, a pointer and a keyboard of the test's
# own (sway's headless output has none). Sway refuses to run as root: run as root, the test
# goes on as an unprivileged user of its own.
# Usage: sway_session.sh BIN_DIR WL_POINTER
set -euo pipefail
if [[ $(id -u) -eq 0 ]]; then
    user=kudora-e2e
    id "$user" >/dev/null 2>&1 || useradd --system --create-home --shell /bin/bash "$user"
    # A copy the user can read wherever the build is.
    copy=$(mktemp -d /tmp/kudora-sway.XXXXXX)
    trap 'rm -rf "$copy"' EXIT
    cp -r "$1" "$copy/bin"
    cp "$2" "$copy/wl_pointer"
    cp "$0" "$(dirname "$0")/x11-session.sh" "$(dirname "$0")/sni-item.sh" "$copy/"
    chmod -R a+rX "$copy"
    status=0
    runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 \
        bash "$copy/sway_session.sh" "$copy/bin" "$copy/wl_pointer" || status=$?
    exit $status
fi
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$(cd "$1" && pwd)
pointer=$2

# The shared helpers (a work folder cleaned up at the end, wait_for); no X server here.
source "$(dirname "$0")/x11-session.sh"
source "$(dirname "$0")/sni-item.sh"
work=$e2e_work

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME/waybar" "$XDG_CONFIG_HOME/Kudorix" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
cat >"$work/sway.conf" <<'EOF'
output HEADLESS-1 resolution 1920x1080
bar {
    swaybar_command waybar
}
exec mako
# What docs/desktops.md tells sway users: the small window floats rather than fill a tile.
for_window [app_id="org.kudora.Kudorix"] floating enable
EOF
cat >"$XDG_CONFIG_HOME/waybar/config" <<'EOF'
{ "layer": "top", "position": "top", "height": 26, "modules-right": ["tray", "clock"] }
EOF
# Timed compliments every minute.
printf '[Startup]\nTimerOn=True\nTimerMinutes=1\n' >"$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"

sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
e2e_pids+=($!)
wait_for 20 sh -c "ls '$XDG_RUNTIME_DIR'/wayland-* '$XDG_RUNTIME_DIR'/sway-ipc.*.sock" ||
    fail "sway did not start"
export WAYLAND_DISPLAY
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -1)")
export SWAYSOCK
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -1)
unset DISPLAY
export QT_QPA_PLATFORM=wayland
# No speech: a speech service started for this user would outlive the test.
export SPEECHD_ADDRESS=unix_socket:/nonexistent/kudora/speechd.sock
wait_for 30 host_registered || fail "waybar's notification area did not start"

# The windows of kudora programs: "workspace app_id name focused fullscreen floating" each.
windows() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, workspace, floating):
    if node.get("type") == "workspace":
        workspace = node["name"]
    if node.get("app_id"):
        print(workspace, node["app_id"], node["name"].replace(" ", "_"), node["focused"],
              node["fullscreen_mode"], floating)
    for child in node.get("nodes", []):
        walk(child, workspace, floating)
    for child in node.get("floating_nodes", []):
        walk(child, workspace, True)
walk(json.load(sys.stdin), None, False)'
}
window_of() { windows | awk -v app="$1" '$2 == app'; }
has_window() { window_of "$1" | grep -q .; }
no_window() { ! has_window "$1"; }
current_workspace() {
    swaymsg -t get_workspaces | python3 -c '
import json, sys
print([w["name"] for w in json.load(sys.stdin) if w["focused"]][0])'
}
click() { "$pointer" 1920 1080 move "$1" "$2" wait 200 click "${3:-left}" wait 200; }

cd "$bin"
./kudorix >"$work/kudorix.log" 2>&1 &
app=$!
e2e_pids+=($app)
wait_for 20 has_window org.kudora.Kudorix || fail "the window \"Kudora\" did not appear: $(windows 2>&1)"
pass "the window appears"

# The icon in waybar: where the heart of its picture is.
icon_at() {
    grim -g "0,0 1920x26" "$work/bar.png"
    /usr/bin/convert "$work/bar.png" -fill black +opaque '#E0314B' -fill white -opaque '#E0314B' \
        -trim -format '%[fx:int(page.x + w / 2)] %[fx:int(page.y + h / 2)]\n' info: 2>/dev/null
}
has_icon() { read -r ix iy < <(icon_at) && ((ix > 1000)); }
wait_for 20 has_icon || fail "no icon in waybar: $(icon_at 2>&1)"
read -r ix iy < <(icon_at)
wait_for 20 find_item || fail "kudorix's item did not register with waybar"
wait_for 10 tip_is "Kudora Timer On" || fail "the tip is not \"Kudora Timer On\": $(tip)"
pass "the icon shows in waybar with the timer's tip"

# The menu through waybar: a right click opens it below the pointer, its right edge at the
# pointer (the screen ends there); "Timer On" is its second item.
click "$ix" "$iy" right
sleep 1 # the menu has no window of its own to wait for
click $((ix - 90)) $((iy + 39))
wait_for 10 tip_is "Kudora Timer Off" ||
    fail "\"Timer On\" from waybar's menu did not stop the timer: $(tip)"
click "$ix" "$iy" right
sleep 1
click $((ix - 90)) $((iy + 39))
wait_for 10 tip_is "Kudora Timer On" ||
    fail "\"Timer On\" from waybar's menu did not start the timer: $(tip)"
pass "the icon's menu opens in waybar and its items work"

# Minimize, as a click on the button: the window goes; a click on the icon brings it back.
read -r x y w h < <(swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "org.kudora.Kudorix":
        r = node["rect"]; print(r["x"], r["y"], r["width"], r["height"]); return
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))')
# The buttons sit at their designed place below the menu bar; Minimize is the third.
click $((x + 2760 / 15 + 40)) $((y + 24 + 1320 / 15 + 12))
wait_for 10 no_window org.kudora.Kudorix || fail "Minimize did not hide the window: $(windows)"
click "$ix" "$iy"
wait_for 10 has_window org.kudora.Kudorix || fail "a click on the icon did not bring it back"
pass "Minimize hides the window into waybar's area, a click on the icon brings it back"

# A timed compliment while the user is on another workspace comes to that workspace, focused.
swaymsg workspace 2 >/dev/null
on_workspace_2() { [[ $(current_workspace) == 2 ]]; }
wait_for 10 on_workspace_2
[[ $(window_of org.kudora.Kudorix | awk '{print $1}') != 2 ]] || fail "the window is on workspace 2 already"
timed_here() { window_of org.kudora.Kudorix | awk '$1 == 2 && $4 == "True"' | grep -q .; }
wait_for 80 timed_here || fail "the timed compliment did not reach workspace 2: $(windows)"
pass "a timed compliment reaches the user on another workspace"

# The saver: full screen, with its text; a key ends it, and so does a moving mouse.
saver_runs() { window_of org.kudora.KudoraSaver | awk '$5 == 1' | grep -q .; }
./kudora-saver /s >"$work/saver.log" 2>&1 &
saver=$!
e2e_pids+=($saver)
wait_for 20 saver_runs || fail "the saver is not full screen: $(windows)"
lit() {
    grim "$work/saver.png"
    /usr/bin/convert "$work/saver.png" -colorspace Gray -threshold 5% -format '%[fx:mean]' info:
}
shows_text() { awk -v s="$(lit)" 'BEGIN { exit !(s > 0.0001) }'; }
wait_for 10 shows_text || fail "the saver shows no compliment"
# A keyboard that a client sees only once it binds to it: the key comes a moment later.
wtype -s 1500 -k space
wait_for 10 sh -c "! kill -0 $saver" || fail "a key did not end the saver"
./kudora-saver /s >"$work/saver.log" 2>&1 &
saver=$!
e2e_pids+=($saver)
wait_for 20 saver_runs || fail "the saver is not full screen again"
sleep 1 # the saver takes its first moves as its window appears
moves=(wait 500)
for i in $(seq 100); do moves+=(move $((400 + (i % 2) * 300 + i)) $((300 + i * 5)) wait 20); done
"$pointer" 1920 1080 "${moves[@]}"
wait_for 10 sh -c "! kill -0 $saver" || fail "moving the mouse did not end the saver"
pass "kudora-saver /s covers the screen, shows a compliment, ends on a key and on mouse moves"

# Fixed-size windows float on a tiling compositor.
./kudora-saver /c >"$work/setup.log" 2>&1 &
setup=$!
e2e_pids+=($setup)
wait_for 20 has_window org.kudora.KudoraSaver || fail "the saver setup did not appear"
window_of org.kudora.KudoraSaver | awk '$6 == "True"' | grep -q . ||
    fail "the saver setup is tiled: $(windows)"
pass "the saver setup floats"

# Its "Preview" button (160,280 and 65x25 in the 361 pixels wide dialog at 96 dpi and an 8 pt
# font; all of it grows with a larger desktop font) runs the saver full screen in the same
# process, with its text; a key brings the dialog back.
content_origin() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == sys.argv[1]:
        print(node["rect"]["x"] + node["window_rect"]["x"], node["rect"]["y"] + node["window_rect"]["y"],
              node["window_rect"]["width"])
        return True
    return any(walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
walk(json.load(sys.stdin))' "$1"
}
read -r setup_x setup_y setup_width < <(content_origin org.kudora.KudoraSaver)
click $((setup_x + 192 * setup_width / 361)) $((setup_y + 292 * setup_width / 361))
preview_runs() { window_of org.kudora.KudoraSaver | awk '$5 == 1' | grep -q .; }
wait_for 20 preview_runs || fail "Preview did not show the saver full screen: $(windows)"
wait_for 10 shows_text || fail "the preview shows no compliment"
sleep 1
wtype -s 1500 -k space
preview_ended() { ! preview_runs; }
wait_for 10 preview_ended || fail "a key did not end the preview: $(windows)"
kill -0 "$setup" || fail "ending the preview ended the setup"
kill "$setup"
pass "Preview in the saver setup covers the screen with a compliment, and a key ends it"

kill -0 "$app" || fail "kudorix went away"

# The compositor goes under a running kudorix, as at a logout: what it holds is saved.
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
grep -q '^AppPath=' "$conf" && fail "kudorix saved before its end: $(cat "$conf")"
kill -KILL "${e2e_pids[0]}" # sway, the first thing the session started
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end with its compositor"
grep -q '^AppPath=' "$conf" || fail "nothing was saved when the compositor went: $(cat "$conf")"
grep -q '^TimerMinutes=1$' "$conf" || fail "the settings were not kept: $(cat "$conf")"
grep -q '^RememberedComp1=.' "$conf" || fail "the compliments shown were not remembered"
pass "when the compositor goes, kudorix saves its settings and the compliments it showed"
echo "$passed passed, 0 failed"
