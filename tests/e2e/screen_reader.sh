#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says while a keyboard user works with Kudorix: each compliment as it comes (at
# start, Tell Me Now, after the restriction dialog, after a second start brings the window
# back) and where the window went when it hides in the notification area. Orca listens on the
# real accessibility bus and speaks through a speech-dispatcher that logs what it is given.
# Usage: screen_reader.sh BIN_DIR
set -euo pipefail
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/x11-session.sh"
start_x11_session --tray
cd "$bin"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$e2e_work/atspi.log" 2>&1 &
e2e_pids+=($!)
start_logging_speechd
mkdir -p "$e2e_work/orca"
SPEECHD_ADDRESS=unix_socket:$speechd_socket orca --user-prefs "$e2e_work/orca" \
    >"$e2e_work/orca.out" 2>&1 &
e2e_pids+=($!)

# What Orca said, one line each.
said() { spoken_texts; }
orca_started() { said | grep -q '^Screen reader on'; }
wait_for 60 orca_started || fail "Orca did not start"
# The compliments Orca announced, in order.
announced() { said | sed -n 's/^notification //p'; }
announced_at_least() { (($(announced | wc -l) >= $1)); }
# A failure shows what Orca said last.
fail_said() {
    said | tail -8 | sed 's/^/Orca said: /' >&2
    fail "$@"
}
"$bin/kudora-db" export comps.va >"$e2e_work/all.tsv"
is_compliment() { [[ -n $1 ]] && grep -qF -- "$1" "$e2e_work/all.tsv"; }

conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
mkdir -p "$(dirname "$conf")"
printf '[Startup]\nUseVoice=False\nTimerOn=False\n' >"$conf"
start_kudorix
wait_for 30 announced_at_least 1 || fail_said "the first compliment was not announced"
first=$(announced | tail -1)
is_compliment "$first" || fail_said "Orca announced \"$first\", no compliment"
pass "the first compliment is read at start: \"$first\""

xdotool windowactivate --sync "$win" 2>/dev/null || :
xdotool key --window "$win" Return
wait_for 20 announced_at_least 2 || fail_said "Tell Me Now was not announced"
is_compliment "$(announced | tail -1)" || fail_said "Tell Me Now announced \"$(announced | tail -1)\""
pass "Tell Me Now is read whatever has the focus"

xdotool key --window "$win" alt+s
wait_for 20 visible_window '^Kudora Settings$' || fail_said "Alt+S opened no restriction dialog"
dialog=$(visible_window '^Kudora Settings$')
xdotool windowactivate --sync "$dialog" 2>/dev/null || :
# Its list of types says its value, not only its label.
before=$(said | wc -l)
xdotool key Tab
value_read() { said | tail -n +$((before + 1)) | grep -qx 'No Restriction\.*'; }
wait_for 20 value_read || fail_said "the type list's value was not read"
pass "the type list is read with its value"
xdotool key Escape
wait_for 20 announced_at_least 3 || fail_said "no compliment was announced after the dialog closed"
is_compliment "$(announced | tail -1)" || fail_said "after the dialog: \"$(announced | tail -1)\""
pass "closing the restriction dialog reads the new compliment"

xdotool windowactivate --sync "$win" 2>/dev/null || :
xdotool key --window "$win" alt+m
wait_for 20 sh -c "! xdotool search --onlyvisible --name '^Kudora\$'" ||
    fail_said "Alt+M did not hide the window"
wait_for 20 announced_at_least 4 || fail_said "hiding said nothing"
[[ $(announced | tail -1) == *"notification area"* ]] ||
    fail_said "hiding said \"$(announced | tail -1)\""
pass "hiding into the notification area says where the window went"

./kudorix >"$e2e_work/second.log" 2>&1 || fail_said "the second start failed"
wait_for 20 visible_window '^Kudora$' || fail_said "a second start did not bring the window back"
wait_for 20 announced_at_least 5 || fail_said "the window came back without a compliment read"
is_compliment "$(announced | tail -1)" || fail_said "coming back: \"$(announced | tail -1)\""
pass "a second start brings the window back and its compliment is read"

kill -TERM "$app"
wait_for 10 sh -c "! kill -0 $app" || fail_said "kudorix did not end"
echo "6 passed, 0 failed"
