#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside the services the tests need, all private to this run:
#  - a throw-away home, settings and runtime folder, so no test touches the user's own;
#  - a session bus;
#  - the real speech service, speech-dispatcher with espeak-ng, whose sound is discarded so it
#    works on machines without a sound card.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d /tmp/kudora-tests.XXXXXX)
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

speechd_conf=$scratch/speechd
mkdir -p "$speechd_conf/modules" "$scratch/log"
cp "$here/speechd/speechd.conf" "$speechd_conf/"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$speechd_conf/modules/" 2>/dev/null || :
speech-dispatcher -d -t 0 -C "$speechd_conf" -L "$scratch/log" -P "$scratch/speechd.pid" \
    >"$scratch/log/start.log" 2>&1 || echo "warning: speech-dispatcher did not start" >&2

cleanup() {
    if [[ -f $scratch/speechd.pid ]]; then kill "$(cat "$scratch/speechd.pid")" 2>/dev/null || :; fi
    # And whatever else outlived the tests in this run's folders: a speech service that a
    # client library started by itself, with its socket in the private runtime folder.
    pkill -f -- "$scratch/" 2>/dev/null || :
    rm -rf "$scratch"
}
trap cleanup EXIT

for _ in $(seq 50); do
    [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] && break
    sleep 0.1
done

dbus-run-session -- "$@"
