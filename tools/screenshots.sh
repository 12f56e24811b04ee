#!/usr/bin/env bash
# Makes the README's pictures from the real programs under Xvfb: tools/screenshots.sh [BIN_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
out=$root/docs/images
mkdir -p "$out"
source "$root/tests/e2e/x11-session.sh"
start_x11_session --tray
cd "$bin"

./kudorix >"$e2e_work/kudorix.log" 2>&1 &
e2e_pids+=($!)
wait_for 20 visible_window '^Kudora$' || fail "the main window did not appear"
win=$(visible_window '^Kudora$')
sleep 1.5
import -frame -window "$win" "$out/main-window.png"

xdotool windowactivate --sync "$win" 2>/dev/null || :
xdotool key --clearmodifiers alt+s
wait_for 10 visible_window '^Kudora Settings$' || fail "the restriction dialog did not appear"
sleep 0.5
import -frame -window "$(visible_window '^Kudora Settings$')" "$out/restriction-dialog.png"
echo "Pictures written to $out"
