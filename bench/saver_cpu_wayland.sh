#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU use of kudora-saver /s and of the compositor together on sway (headless, one 1920x1080
# output, pixman), with the settings of saver_cpu.sh. Sway refuses to run as root: run as
# root, the measurement goes on as the end-to-end tests' unprivileged user.
# Usage: saver_cpu_wayland.sh BIN_DIR [SECONDS]
set -euo pipefail
seconds=${2:-20}
if [[ $(id -u) -eq 0 ]]; then
    user=kudora-e2e
    id "$user" >/dev/null 2>&1 || useradd --system --create-home --shell /bin/bash "$user"
    copy=$(mktemp -d /tmp/kudora-bench.XXXXXX)
    trap 'rm -rf "$copy"' EXIT
    cp -r "$1" "$copy/bin"
    cp "$0" "$copy/"
    chmod -R a+rX "$copy"
    runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 \
        bash "$copy/$(basename "$0")" "$copy/bin" "$seconds"
    exit
fi
bin=$(cd "$1" && pwd)
hz=$(getconf CLK_TCK)
work=$(mktemp -d /tmp/kudora-bench.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || :; done
    wait 2>/dev/null || :
    rm -rf "$work"
}
trap cleanup EXIT
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run HOME=$work
mkdir -p "$XDG_CONFIG_HOME/Kudorix" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Saver]\nSaverType=Bounce\nRandomColors=True\nSpeed=20\nUseVoice=False\n' \
    >"$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"
printf 'output HEADLESS-1 resolution 1920x1080\nxwayland disable\n' >"$work/sway.conf"
unset DISPLAY QT_QPA_PLATFORM
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.conf" >/dev/null 2>&1 &
sway=$!
pids+=($sway)
for _ in $(seq 100); do ls "$XDG_RUNTIME_DIR"/wayland-? >/dev/null 2>&1 && break; sleep 0.1; done
export WAYLAND_DISPLAY
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -1)")
"$bin/kudora-saver" /s >/dev/null 2>&1 &
saver=$!
pids+=($saver)
sleep 3 # start-up is not what is measured
s0=$(ticks $saver); c0=$(ticks $sway)
sleep "$seconds"
s1=$(ticks $saver); c1=$(ticks $sway)
awk -v s=$((s1 - s0)) -v c=$((c1 - c0)) -v hz="$hz" -v t="$seconds" 'BEGIN {
    printf "%6.2f %8.2f %7.2f\n", 100*s/hz/t, 100*c/hz/t, 100*(s+c)/hz/t }'
