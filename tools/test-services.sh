#!/usr/bin/env bash
# Runs a command with a throw-away home and settings folder, so no test touches the user's own.
set -euo pipefail
scratch=$(mktemp -d /tmp/kudora-tests.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$@"
