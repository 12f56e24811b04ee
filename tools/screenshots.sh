#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's, the help's and the software centres' pictures from the real programs
# under Xvfb:
#   tools/screenshots.sh [BIN_DIR]      (pictures go to docs/images)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
out=$root/docs/images
mkdir -p "$out"
source "$root/tests/e2e/x11-session.sh"
start_x11_session --tray
cd "$bin"

shoot() { # window title, file
    wait_for 15 visible_window "^$1\$" || fail "\"$1\" did not appear"
    sleep 1
    import -frame -window "$(visible_window "^$1\$")" "$out/$2"
}
# Software centres want pictures of 16:9, at least 620 pixels wide: the window on a plain desk.
desk() { # picture, file
    /usr/bin/convert -size 960x540 xc:'#dfe3e8' "$out/$1" -gravity center -composite "$out/$2"
}
focus() { xdotool windowactivate --sync "$(visible_window "^$1\$")" 2>/dev/null || :; sleep 0.3; }

./kudorix >"$e2e_work/kudorix.log" 2>&1 &
e2e_pids+=("$!")
shoot Kudora main-window.png
desk main-window.png appstream-main-window.png

focus Kudora
xdotool key --clearmodifiers alt+s
shoot "Kudora Settings" restriction-dialog.png
xdotool key Return
sleep 0.5

focus Kudora
xdotool key --clearmodifiers alt+o p
shoot "Kudora Preferences" preferences.png
desk preferences.png appstream-preferences.png
xdotool key Escape
sleep 0.5

focus Kudora
xdotool key --clearmodifiers alt+h a
shoot "About Kudora" about.png
xdotool key Return
sleep 0.5

"$bin/kudora-saver" /c >"$e2e_work/setup.log" 2>&1 &
e2e_pids+=("$!")
shoot "Kudora Saver Setup" saver-setup.png
focus "Kudora Saver Setup"
xdotool key Escape
sleep 1

# The saver in motion: a few frames of a bounce with cycling colours, as a moving picture.
printf '[Saver]\nSaverType=Bounce\nRandomColors=True\nSpeed=60\nFontSize=20\nFontBold=True\nUseVoice=False\n' \
    >"$XDG_CONFIG_HOME/Kudorix/saver.part"
awk '/^\[Saver\]/ {skip=1; next} /^\[/ {skip=0} !skip' "$XDG_CONFIG_HOME/Kudorix/Kudorix.conf" \
    >"$XDG_CONFIG_HOME/Kudorix/rest.part"
cat "$XDG_CONFIG_HOME/Kudorix/rest.part" "$XDG_CONFIG_HOME/Kudorix/saver.part" \
    >"$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"
"$bin/kudora-saver" /s >"$e2e_work/saver.log" 2>&1 &
saver=$!
e2e_pids+=("$saver")
wait_for 15 visible_window '^KDSaver Main Form$' || fail "the saver did not appear"
sleep 1
for i in $(seq -w 1 16); do
    import -window root -resize 50% "$e2e_work/frame$i.png"
    sleep 0.25
done
/usr/bin/convert -delay 25 -loop 0 "$e2e_work"/frame*.png -layers Optimize "$out/saver.gif"
cp "$e2e_work/frame08.png" "$out/saver.png"
import -window root -gravity center -crop 1024x576+0+0 +repage "$out/appstream-saver.png"
xdotool key space

# The main window of a German desktop: its words and its compliment in German.
kudorix_pid=$(pgrep -x -n kudorix)
kill -TERM "$kudorix_pid"
wait_for 15 bash -c "! kill -0 $kudorix_pid 2>/dev/null" || fail "kudorix did not end"
LANGUAGE=de ./kudorix >"$e2e_work/kudorix-de.log" 2>&1 &
e2e_pids+=("$!")
shoot Kudora main-window-de.png
echo "Pictures written to $out"
