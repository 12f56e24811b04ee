# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a private X server with a window manager and a
# notification area (trayer, an XEmbed tray), torn down when the test ends.
set -euo pipefail
# The session manager of a desktop the tests are started from is not this session's: the
# window manager and the programs would register with it (and wait for its answers).
unset SESSION_MANAGER
e2e_work=$(mktemp -d /tmp/kudora-e2e.XXXXXX)
e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_pids=()
e2e_cleanup() {
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || :; done
    # One that hangs in its own ending would otherwise hold the test until its time limit.
    for pid in "${e2e_pids[@]}"; do
        wait_for 5 sh -c "! kill -0 $pid" || kill -KILL "$pid" 2>/dev/null || :
    done
    # A daemon started for the test (speech-dispatcher forks away from its caller) may not be
    # the process its pid file named, on a busy machine: it is known by this test's folder on
    # its command line.
    pkill -f -- "$e2e_work/" 2>/dev/null || :
    wait_for 5 e2e_none_left || pkill -KILL -f -- "$e2e_work/" 2>/dev/null || :
    wait 2>/dev/null || :
    rm -rf "$e2e_work"
}
e2e_none_left() { ! pgrep -f -- "$e2e_work/" >/dev/null; }
trap e2e_cleanup EXIT

# A failure shows the last lines of the logs the test's programs wrote into its work folder.
fail() {
    echo "FAIL: $*" >&2
    e2e_show_logs
    exit 1
}
e2e_show_logs() {
    local log
    for log in "$e2e_work"/*.log; do
        [[ -e $log ]] || continue
        echo "--- $log" >&2
        tail -20 "$log" >&2
    done
}

# What the test is waiting for or doing now, with the seconds since it began: on a slow
# machine the output shows where the time went, and a test out of time names where it stood.
step() {
    printf '%s\n' "$*" >"$e2e_work/step"
    echo "[$SECONDS s] $*"
}

# Ends the test with a failure naming its step once $1 seconds have passed, below the test
# runner's own limit: cut off by the runner, a hang would be reported with no word of where.
e2e_deadline() {
    local seconds=$1 main=$$
    mkfifo "$e2e_work/deadline"
    (
        # A read that no one answers is the timer: no sleep left behind when it is ended.
        read -r -t "$seconds" <>"$e2e_work/deadline" || :
        echo "FAIL: not finished within $seconds s, at: $(cat "$e2e_work/step" 2>/dev/null)" >&2
        e2e_show_logs
        # The test's shell takes the signal once its current command has ended; one that hangs
        # is ended for it.
        kill -USR1 "$main"
        # Its whole tree: a command substitution waits for what its command left running.
        kill -TERM $(e2e_descendants "$main" | grep -vx "$BASHPID") 2>/dev/null || :
    ) &
    # First of those ended at the test's end, so that it does not fire during the cleanup.
    e2e_pids=($! "${e2e_pids[@]}")
    trap 'exit 1' USR1
}
e2e_descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        echo "$child"
        e2e_descendants "$child"
    done
}
passed=0
pass() { echo "PASS: $*"; passed=$((passed + 1)); }

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1; shift
    local end=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < end)) || return 1
        sleep 0.2
    done
}

# A private X server with one screen of $1 pixels (WIDTHxHEIGHT, 1024x768 if not given).
start_x_server() {
    exec 3>"$e2e_work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp >"$e2e_work/xvfb.log" 2>&1 &
    e2e_pids+=($!)
    wait_for 10 test -s "$e2e_work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$e2e_work/display")"
}

# Whether a window manager has taken the screen: the root names its supporting window, and
# that window names itself.
window_manager_running() {
    local check id
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    [[ $check == *"window id # 0x"* ]] || return 1
    id=${check##* }
    [[ $(xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id # $id" ]]
}

# Whether the window manager of process $1 has taken the screen or ended.
running_or_ended() { window_manager_running || ! kill -0 "$1" 2>/dev/null; }

# Starts the window manager $1 (its log in $e2e_work/$1.log) and waits until it has taken the
# screen. How long that takes depends on what else the machine is doing, so the wait follows
# the window manager itself: it ends when the window manager has taken the screen, or at once
# when it has ended, saying why; only one that hangs meets the limit.
start_window_manager() {
    local name=$1 pid status=0
    "$name" >"$e2e_work/$name.log" 2>&1 &
    pid=$!
    e2e_pids+=($pid)
    wait_for 120 running_or_ended "$pid" || :
    window_manager_running && return
    cat "$e2e_work/$name.log" >&2
    kill -0 "$pid" 2>/dev/null && fail "$name has not taken the screen after 120 s"
    wait "$pid" || status=$?
    fail "$name ended with status $status before it took the screen"
}

start_x11_session() {
    start_x_server
    start_window_manager openbox
    [[ ${1:-} == --tray ]] && start_tray
    export XDG_CONFIG_HOME=$e2e_work/config
    mkdir -p "$XDG_CONFIG_HOME"
}

# An XEmbed notification area, as the panels of many X11 desktops have.
start_tray() {
    trayer --edge top --align right --widthtype pixel --width 60 --height 24 \
        >"$e2e_work/trayer.log" 2>&1 &
    e2e_tray=$!
    e2e_pids+=($e2e_tray)
    wait_for 20 sh -c 'xwininfo -root -tree | grep -q "\"panel\": (\"panel\" \"trayer\")"' ||
        { cat "$e2e_work/trayer.log" >&2; fail "the notification area did not start"; }
}

# A fingerprint of what the compliment box of window $1 shows.
box_print() {
    import -window "$1" "$e2e_work/box.png"
    /usr/bin/convert "$e2e_work/box.png" -crop 330x40+10+60 +repage -depth 8 rgb:- | md5sum
}

# The windows of kudorix's notification icons, one line each: "x y" of their centres. They bear
# the main window's name and class, at a tray's icon size (the main window is never as small).
tray_icons() {
    xwininfo -root -tree | awk '/"Kudora": \("kudorix" "Kudora"\)/ {
        split($5, size, "x"); split($6, pos, "+");
        if (size[1] < 100) printf "%d %d\n", pos[2] + size[1] / 2, pos[3] + int(size[2]) / 2 }'
}

visible_window() { xdotool search --onlyvisible --name "$1" | head -1; }

# Whether window $1 has the keyboard focus.
active_window_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

# Whether the number $1 lies between $2 and $3 (both excluded).
between() { awk -v s="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(s > lo && s < hi) }'; }

# Starts ./kudorix and waits for its window: sets app (its process) and win (its window).
start_kudorix() {
    ./kudorix >"$e2e_work/kudorix.log" 2>&1 &
    app=$!
    e2e_pids+=($app)
    wait_for 20 visible_window '^Kudora$' || fail "the window \"Kudora\" did not appear"
    win=$(visible_window '^Kudora$')
}

# The share of dark pixels in a part of a window: WIDTHxHEIGHT+X+Y.
dark_share() {
    import -window "$1" "$e2e_work/shot.png"
    # /usr/bin: some machines put a look-alike "convert" earlier in PATH.
    /usr/bin/convert "$e2e_work/shot.png" -crop "$2" +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:mean]' info:
}

# The share of pixels that are not (nearly) black in a part of a window: WIDTHxHEIGHT+X+Y.
lit_share() {
    import -window "$1" "$e2e_work/shot.png"
    /usr/bin/convert "$e2e_work/shot.png" -crop "$2" +repage -colorspace Gray -threshold 5% \
        -format '%[fx:mean]' info:
}

# A private speech-dispatcher (espeak-ng into no sound card) that logs every text it is given:
# sets speechd_socket (for SPEECHD_ADDRESS=unix_socket:...) and speechd_log.
start_logging_speechd() {
    local speechd=$e2e_work/speechd
    mkdir -p "$speechd/conf/modules" "$speechd/log" "$speechd/run"
    chmod 700 "$speechd/run"
    sed 's/^LogLevel .*/LogLevel 5/' "$e2e_here/../../tools/speechd/speechd.conf" \
        >"$speechd/conf/speechd.conf"
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$speechd/conf/modules/"
    XDG_RUNTIME_DIR=$speechd/run speech-dispatcher -d -t 0 -C "$speechd/conf" -L "$speechd/log" \
        -P "$speechd/pid" >"$speechd/start.log" 2>&1 || fail "speech-dispatcher did not start"
    e2e_pids+=("$(cat "$speechd/pid")")
    speechd_socket=$speechd/run/speech-dispatcher/speechd.sock
    speechd_log=$speechd/log/speech-dispatcher.log
    wait_for 10 test -S "$speechd_socket" || fail "speech-dispatcher made no socket"
}

# The texts the logging speech-dispatcher was given to speak, one line each, marks left out.
spoken_texts() {
    sed -n 's/^.*Command sent to output module: |<speak>\(.*\)<\/speak>|.*$/\1/p' "$speechd_log" |
        sed 's/<[^>]*>//g'
}
