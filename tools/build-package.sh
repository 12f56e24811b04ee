#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from a copy of the tree, as a distribution builds them:
#   tools/build-package.sh OUTDIR    leaves kudora_*.deb, its -dbgsym and .changes in OUTDIR
# dpkg-buildpackage writes beside the tree it builds, so the copy lives in OUTDIR and the
# working tree stays clean. The package's files carry the time of the last commit, so two
# builds of one commit give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mkdir -p "$1" && cd "$1" && pwd)
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
tree=$out/kudora-${version%-*}
rm -rf "$tree" "$out"/kudora_* "$out"/kudora-dbgsym_*
tools/copy-tree.sh "$tree"
if [[ -z ${SOURCE_DATE_EPOCH:-} ]] && git rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
fi
# Else dpkg-buildpackage takes the time of the changelog's last entry.
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then export SOURCE_DATE_EPOCH; fi
# The compiler cache of the user, which debhelper's private home would hide.
if command -v ccache >/dev/null; then
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR
fi
export DEB_BUILD_OPTIONS="nocheck parallel=${JOBS:-$(nproc)}"
(cd "$tree" && dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) ||
    { tail -40 "$out/build.log" >&2; echo "dpkg-buildpackage failed: $out/build.log" >&2; exit 1; }
rm -rf "$tree"
ls "$out"/kudora_*.deb
