#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU use of a screen saver and of the X server together, over a fixed time at 1920x1080:
# kudora-saver (bounce, cycling colour) beside XScreenSaver's text hack fontglide, run the same
# way. A saver that repaints the whole screen every frame moves its cost into the X server, so
# both processes count; the same saver as an XScreenSaver module (-root), and on sway.  Usage: saver_cpu.sh BIN_DIR [SECONDS]
set -euo pipefail
bin=$(cd "$1" && pwd)
seconds=${2:-20}
hz=$(getconf CLK_TCK)
work=$(mktemp -d /tmp/kudora-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Prints "saver% xserver% total%" of one core for the command given.
measure() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
    export DISPLAY=":$(head -1 "$work/display")"
    "$@" >/dev/null 2>&1 &
    local saver=$!
    sleep 3 # start-up is not what is measured
    local s0 x0 s1 x1
    s0=$(ticks $saver); x0=$(ticks $xvfb)
    sleep "$seconds"
    s1=$(ticks $saver); x1=$(ticks $xvfb)
    kill $saver $xvfb 2>/dev/null; wait $saver $xvfb 2>/dev/null || :
    rm -f "$work/display"
    awk -v s=$((s1 - s0)) -v x=$((x1 - x0)) -v hz="$hz" -v t="$seconds" 'BEGIN {
        printf "%6.2f %8.2f %7.2f\n", 100*s/hz/t, 100*x/hz/t, 100*(s+x)/hz/t }'
}

export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/Kudorix"
printf '[Saver]\nSaverType=Bounce\nRandomColors=True\nSpeed=20\nUseVoice=False\n' \
    >"$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"

echo "== Screen saver CPU, ${seconds} s at 1920x1080 (% of one core)"
printf '%-22s %6s %8s %7s\n' "saver" "saver" "X server" "total"
printf '%-22s %s\n' "kudora-saver /s" "$(measure "$bin/kudora-saver" /s)"
printf '%-22s %s\n' "kudora-saver -root" "$(measure "$bin/kudora-saver" -root)"
# The same on Wayland, where the second column is the compositor's.
if command -v sway >/dev/null; then
    printf '%-22s %s\n' "kudora-saver /s, sway" "$("$(dirname "$0")/saver_cpu_wayland.sh" "$bin" "$seconds")"
fi
fontglide=/usr/libexec/xscreensaver/fontglide
if [[ -x $fontglide ]]; then
    printf '%-22s %s\n' "fontglide -root" "$(measure "$fontglide" -root)"
else
    echo "fontglide not installed (Debian package xscreensaver-data-extra)"
fi
