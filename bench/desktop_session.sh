#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix in a desktop session, measured beside the programs it is compared with:
#  - start to first window on screen, kudorix and kudora-saver /s beside the smallest Qt
#    Widgets window (run alternately, one X server, the real speech service running);
#  - memory (PSS) and wake-ups while idle in the notification area with the timer off;
#  - kudorix --tell beside fortune, run alternately.
# Run inside tools/test-services.sh.  Usage: desktop_session.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-15}
bin=$build/bin
work=$(mktemp -d /tmp/kudora-bench.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || :; done
    wait 2>/dev/null || :
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

echo "== Start to first window (ms, median of $runs, alternating runs)"
cd "$bin"
: >"$work/minimal"; : >"$work/kudorix"; : >"$work/saver"
for _ in $(seq "$runs"); do
    "$build/bench/first_map" "$build/bench/minimal_window" >>"$work/minimal"
    "$build/bench/first_map" ./kudorix >>"$work/kudorix"
    "$build/bench/first_map" ./kudora-saver /s >>"$work/saver"
done
m=$(median <"$work/minimal"); k=$(median <"$work/kudorix"); s=$(median <"$work/saver")
echo "| program | ms | ratio to the minimal window |"
echo "| --- | --- | --- |"
echo "| minimal Qt Widgets window | $m | 1.00 |"
echo "| kudorix | $k | $(ratio "$k" "$m") |"
echo "| kudora-saver /s | $s | $(ratio "$s" "$m") |"

echo
echo "== Idle in the notification area, timer off"
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
trayer --edge top --align right --widthtype pixel --width 60 --height 24 >/dev/null 2>&1 &
pids+=($!)
sleep 2
mkdir -p "$XDG_CONFIG_HOME/Kudorix"
printf '[Startup]\nStartMinimized=True\nTimerOn=False\n' >"$XDG_CONFIG_HOME/Kudorix/Kudorix.conf"
./kudorix >/dev/null 2>&1 &
app=$!
pids+=($app)
sleep 8 # start-up, speech included, is over
switches() { cat /proc/"$app"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
before=$(switches)
sleep 20
after=$(switches)
pss=$(awk '/^Pss:/ { print $2 }' /proc/"$app"/smaps_rollup)
echo "| PSS | wake-ups in 20 s (all threads) |"
echo "| --- | --- |"
echo "| $(awk -v k="$pss" 'BEGIN { printf "%.1f MiB", k / 1024 }') | $((after - before)) |"
kill -TERM "$app"
wait "$app" 2>/dev/null || :

echo
# Timed by the shell itself (EPOCHREALTIME, microseconds): no process of its own in the figure.
echo "== kudorix --tell beside fortune (ms, median of $((runs * 2)), alternating runs)"
fortune=$(command -v fortune || echo /usr/games/fortune)
: >"$work/tell"; : >"$work/fortune"
for _ in $(seq $((runs * 2))); do
    t0=${EPOCHREALTIME/./}
    ./kudorix --tell >/dev/null
    t1=${EPOCHREALTIME/./}
    "$fortune" >/dev/null
    t2=${EPOCHREALTIME/./}
    echo $((t1 - t0)) >>"$work/tell"
    echo $((t2 - t1)) >>"$work/fortune"
done
t=$(median <"$work/tell"); f=$(median <"$work/fortune")
echo "| command | ms | ratio |"
echo "| --- | --- | --- |"
echo "| fortune | $(awk -v v="$f" 'BEGIN { printf "%.1f", v / 1000 }') | 1.00 |"
echo "| kudorix --tell | $(awk -v v="$t" 'BEGIN { printf "%.1f", v / 1000 }') | $(ratio "$t" "$f") |"
