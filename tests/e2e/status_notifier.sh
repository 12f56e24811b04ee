#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix with a StatusNotifierItem host (KDE Plasma, GNOME's AppIndicator extension, waybar),
# on a private session bus, the host started after the program.
# Usage: status_notifier.sh BIN_DIR SNI_WATCHER
set -euo pipefail
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$(cd "$1" && pwd)
watcher=$2
source "$(dirname "$0")/x11-session.sh"
start_x11_session
cd "$bin"

start_kudorix

"$watcher" >"$e2e_work/watcher.log" 2>&1 &
e2e_pids+=($!)
wait_for 15 grep -q '^registered ' "$e2e_work/watcher.log" ||
    { cat "$e2e_work/watcher.log" "$e2e_work/kudorix.log" >&2; fail "no item registered"; }
item=$(awk '/^registered / { print $2; exit }' "$e2e_work/watcher.log")
pass "the item registers with a watcher that started later"

property() {
    dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem "string:$1"
}
# The program's name, as panels list the item.
property Title | grep -q '"Kudora"' || fail "the item's title is not Kudora: $(property Title)"
property Id | grep -q '"Kudora"' || fail "the item's id is not Kudora: $(property Id)"
property ToolTip | grep -q '"Kudora Timer O' || fail "the tool tip is not the timer's: $(property ToolTip)"
pass "its title and tool tip read back over D-Bus"

xdotool windowminimize "$win"
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Kudora\$' | grep -q ." ||
    fail "minimising did not hide the window into the D-Bus notification area"
dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null
wait_for 10 visible_window '^Kudora$' || fail "Activate did not restore the window"
pass "minimise hides the window and the item's Activate restores it"
echo "3 passed, 0 failed"
