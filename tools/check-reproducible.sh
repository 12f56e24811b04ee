#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one tree in two folders must give the same bytes.
#   tools/check-reproducible.sh packages DIR_A DIR_B
#       the packages that tools/build-package.sh left in two folders; on a difference, the
#       files in them that differ
#   tools/check-reproducible.sh tree BUILD
#       the programs of the plain build tree BUILD against a second build, configured alike,
#       of a fresh copy of the tree in BUILD/reproduce (the compiler cache makes it cheap)
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

compare_packages() {
    local a=$1 b=$2 deb name work side from
    for deb in "$a"/*.deb; do
        name=$(basename "$deb")
        [[ -f $b/$name ]] || { echo "FAIL: $name was built only once" >&2; status=1; continue; }
        cmp -s "$deb" "$b/$name" && continue
        status=1
        echo "FAIL: the two builds of $name differ:" >&2
        work=$(mktemp -d)
        for side in 1 2; do
            [[ $side == 1 ]] && from=$a || from=$b
            mkdir "$work/$side"
            dpkg-deb -R "$from/$name" "$work/$side/files"
            # The members' times and owners, which the unpacked files do not keep.
            dpkg-deb -c "$from/$name" >"$work/$side/list"
        done
        diff -r --brief "$work/1/files" "$work/2/files" >&2 || :
        diff "$work/1/list" "$work/2/list" >&2 || :
        rm -rf "$work"
    done
    ((status == 0)) && echo "PASS: two builds give the same packages, byte for byte"
}

compare_tree() {
    local build=$1 again name
    again=$build/reproduce
    rm -rf "$again"
    tools/copy-tree.sh "$again/source"
    cmake -S "$again/source" -B "$again/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX=/usr -DKUDORA_BUILD_TESTS=OFF -DKUDORA_BUILD_BENCH=OFF >/dev/null
    cmake --build "$again/build" -j "${JOBS:-$(nproc)}" \
        --target kudorix kudorix_window kudora-saver kudora-db >/dev/null
    for name in kudorix libkudorix-window.so kudora-saver kudora-db; do
        cmp -s "$build/bin/$name" "$again/build/bin/$name" ||
            { echo "FAIL: two builds of $name differ" >&2; status=1; }
    done
    ((status == 0)) && echo "PASS: two builds in two folders give the same programs"
    rm -rf "$again"
}

case ${1:-} in
packages) compare_packages "$2" "$3" ;;
tree) compare_tree "$2" ;;
*) echo "usage: $0 packages DIR_A DIR_B | tree BUILD" >&2; exit 2 ;;
esac
exit $status
