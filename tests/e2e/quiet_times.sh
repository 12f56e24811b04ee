#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Quiet times in a real X session: openbox, a full-screen window, the X screen saver, and dunst
# as the notification server on a private session bus. The test program drives the timer.
# Usage: quiet_times.sh TEST_PROGRAM
set -euo pipefail
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
source "$(dirname "$0")/x11-session.sh"
start_x11_session

# dunst keeps every notification until it is closed, and its context menu program chooses
# "Another one" as a user would.
cat >"$e2e_work/pick.sh" <<'PICK'
#!/bin/sh
grep -m1 'Another one'
PICK
chmod +x "$e2e_work/pick.sh"
cat >"$e2e_work/dunstrc" <<CONF
[global]
    dmenu = $e2e_work/pick.sh
[urgency_low]
    timeout = 0
[urgency_normal]
    timeout = 0
[urgency_critical]
    timeout = 0
CONF
dunst -config "$e2e_work/dunstrc" >"$e2e_work/dunst.log" 2>&1 &
e2e_pids+=($!)
wait_for 20 sh -c 'dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.Notifications | grep -q true' ||
    { cat "$e2e_work/dunst.log" >&2; fail "dunst did not take the notification service"; }

KUDORA_SESSION_TESTS=1 QT_QPA_PLATFORM=xcb "$program"
