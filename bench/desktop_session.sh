#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix in a desktop session, measured beside the programs it is compared with:
#  - start to first window on screen, kudorix (a first start, with no settings file yet, and a
#    later one) and kudora-saver /s beside the smallest Qt Widgets window (run alternately, one
#    X server, the real speech service running);
#  - memory (resident, private, PSS) and wake-ups while idle in the notification area with the
#    timer off, beside the smallest window started in the same session;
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

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
# A busy machine can take seconds to start it.
for _ in $(seq 300); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "desktop_session: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

# The median of the ratios of the runs side by side: the machine's speed drifts less within a
# pair than over the whole series.
pairs() { paste "$1" "$2" | awk '{ print $1 / $2 }' | median | awk '{ printf "%.2f", $1 }'; }

echo "== Start to first window (ms, median of $runs, alternating runs)"
cd "$bin"
: >"$work/minimal"; : >"$work/kudorix"; : >"$work/first"; : >"$work/saver"
"$build/bench/first_map" ./kudorix >/dev/null # the settings file of the later starts
for _ in $(seq "$runs"); do
    "$build/bench/first_map" "$build/bench/minimal_window" >>"$work/minimal"
    "$build/bench/first_map" ./kudorix >>"$work/kudorix"
    rm -rf "$work/new-user"
    mkdir -p "$work/new-user"
    XDG_CONFIG_HOME=$work/new-user "$build/bench/first_map" ./kudorix >>"$work/first"
    "$build/bench/first_map" ./kudora-saver /s >>"$work/saver"
done
m=$(median <"$work/minimal"); k=$(median <"$work/kudorix"); f=$(median <"$work/first")
s=$(median <"$work/saver")
echo "| program | ms | ratio to the minimal window (median of the pairs) |"
echo "| --- | --- | --- |"
echo "| minimal Qt Widgets window | $m | 1.00 |"
echo "| kudorix, first start (no settings file) | $f | $(pairs "$work/first" "$work/minimal") |"
echo "| kudorix, later start | $k | $(pairs "$work/kudorix" "$work/minimal") |"
echo "| kudora-saver /s | $s | $(pairs "$work/saver" "$work/minimal") |"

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
"$build/bench/minimal_window" >/dev/null 2>&1 &
minimal=$!
pids+=($minimal)
sleep 8 # start-up, speech included, is over
switches() { cat /proc/"$app"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
before=$(switches)
sleep 20
after=$(switches)
# Resident, private (pages no other process maps) and proportional set, in MiB.
memory() {
    awk '/^Rss:/ { r = $2 } /^Private_(Clean|Dirty):/ { p += $2 } /^Pss:/ { s = $2 }
         END { printf "%.1f | %.1f | %.1f", r / 1024, p / 1024, s / 1024 }' /proc/"$1"/smaps_rollup
}
echo "| program | resident MiB | private MiB | PSS MiB | wake-ups in 20 s (all threads) |"
echo "| --- | --- | --- | --- | --- |"
echo "| minimal Qt Widgets window | $(memory "$minimal") | |"
echo "| kudorix | $(memory "$app") | $((after - before)) |"
kill -TERM "$app" "$minimal"
wait "$app" "$minimal" 2>/dev/null || :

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
echo "| command | ms | ratio (median of the pairs) |"
echo "| --- | --- | --- |"
echo "| fortune | $(awk -v v="$f" 'BEGIN { printf "%.1f", v / 1000 }') | 1.00 |"
echo "| kudorix --tell | $(awk -v v="$t" 'BEGIN { printf "%.1f", v / 1000 }') | $(pairs "$work/tell" "$work/fortune") |"
