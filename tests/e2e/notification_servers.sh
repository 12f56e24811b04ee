#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The notifier against real notification servers, each on a private session bus of its own:
# dunst and xfce4-notifyd on X11, mako in a headless sway. The test program chooses as the
# server's user would. Sway refuses to run as root: run as root, the test goes on as an
# unprivileged user of its own.
# Usage: notification_servers.sh TEST_NOTIFIER
set -euo pipefail
if [[ $(id -u) -eq 0 ]]; then
    user=kudora-e2e
    id "$user" >/dev/null 2>&1 || useradd --system --create-home --shell /bin/bash "$user"
    copy=$(mktemp -d /tmp/kudora-notify.XXXXXX)
    trap 'rm -rf "$copy"' EXIT
    cp "$1" "$copy/test_notifier"
    cp "$0" "$(dirname "$0")/x11-session.sh" "$copy/"
    chmod -R a+rX "$copy"
    status=0
    runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 \
        bash "$copy/notification_servers.sh" "$copy/test_notifier" || status=$?
    exit $status
fi
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

# One server, on a bus of its own: $2 is its name.
if [[ ${KUDORA_PRIVATE_BUS:-} == 1 ]]; then
    server=$2
    source "$here/x11-session.sh"
    case $server in
    dunst)
        start_x11_session
        # Its context menu program chooses "Another one" as a user would.
        printf '#!/bin/sh\ngrep -m1 "Another one"\n' >"$e2e_work/pick.sh"
        chmod +x "$e2e_work/pick.sh"
        printf '[global]\n    dmenu = %s\n' "$e2e_work/pick.sh" >"$e2e_work/dunstrc"
        dunst -config "$e2e_work/dunstrc" >"$e2e_work/server.log" 2>&1 &
        ;;
    xfce4-notifyd)
        start_x11_session
        /usr/lib/x86_64-linux-gnu/xfce4/notifyd/xfce4-notifyd >"$e2e_work/server.log" 2>&1 &
        ;;
    mako)
        export XDG_RUNTIME_DIR=$e2e_work/run WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1
        export WLR_RENDERER=pixman
        mkdir -m 700 "$XDG_RUNTIME_DIR"
        printf 'exec mako\n' >"$e2e_work/sway.conf"
        sway -c "$e2e_work/sway.conf" >"$e2e_work/server.log" 2>&1 &
        ;;
    esac
    e2e_pids+=($!)
    wait_for 30 sh -c 'dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
        string:org.freedesktop.Notifications | grep -q true' ||
        { cat "$e2e_work/server.log" >&2; fail "$server did not take the notification service"; }
    KUDORA_NOTIFICATION_SERVER=$server "$program" aRealServerTakesAnotherOneAndTheClick ||
        fail "on $server"
    pass "Another one and a click on $server"
    exit 0
fi

for server in dunst xfce4-notifyd mako; do
    KUDORA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$program" "$server"
done
