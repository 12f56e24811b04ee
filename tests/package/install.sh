#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package with apt, checks it (check-installed.sh) and removes it, all in a
# throw-away system: /usr, /etc and /var are overlaid, in a mount namespace of this test's own,
# with folders in memory that vanish when it ends. A Kudora the user installed, and the
# system's list of packages, stay as they were. Needs root.   Usage: install.sh PACKAGE.deb
set -euo pipefail
deb=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)

# What the system says of kudora: its state and version, and whether its files are intact.
kudora_state() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Version}\n' kudora 2>/dev/null || echo "none"
    dpkg --verify kudora 2>&1 || :
    sha256sum /usr/bin/kudorix 2>/dev/null || echo "no /usr/bin/kudorix"
}

if [[ ${KUDORA_THROWAWAY_SYSTEM:-} != "$deb" ]]; then
    before=$(kudora_state)
    status=0
    KUDORA_THROWAWAY_SYSTEM=$deb unshare --mount --propagation private bash "$0" "$deb" ||
        status=$?
    after=$(kudora_state)
    if [[ $before != "$after" ]]; then
        printf 'FAIL: the test changed the kudora of this system\n--- before\n%s\n--- after\n%s\n' \
            "$before" "$after" >&2
        exit 1
    fi
    ((status == 0)) || exit $status
    echo "PASS: the kudora of this system is as it was"
    exit 0
fi

# In the namespace: the overlays, then the package as a user installs it.
layers=$(mktemp -d /tmp/kudora-system.XXXXXX)
trap 'umount -l /usr /etc /var 2>/dev/null || :; umount -l "$layers" 2>/dev/null || :; rmdir "$layers"' EXIT
mount -t tmpfs kudora-layers "$layers"
for dir in usr etc var; do
    mkdir "$layers/$dir" "$layers/$dir.work"
    mount -t overlay "kudora-$dir" \
        -o "lowerdir=/$dir,upperdir=$layers/$dir,workdir=$layers/$dir.work" "/$dir"
done

log=$layers/apt.log
# --reinstall: the same version as one the user installed is installed again, from this file.
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends --reinstall \
    --allow-downgrades "$deb" >"$log" 2>&1 ||
    { cat "$log" >&2; echo "FAIL: apt could not install the package" >&2; exit 1; }
version=$(dpkg-deb --field "$deb" Version)
[[ $(dpkg-query -W -f='${Version}' kudora) == "$version" ]] || { echo "FAIL: not installed" >&2; exit 1; }
echo "PASS: apt installs the package"

bash "$here/check-installed.sh" "$version"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q kudora >"$log" 2>&1 ||
    { cat "$log" >&2; echo "FAIL: apt could not remove the package" >&2; exit 1; }
for f in /usr/bin/kudorix /usr/share/applications/org.kudora.Kudorix.desktop /usr/share/kudora; do
    [[ ! -e $f ]] || { echo "FAIL: removing left $f behind" >&2; exit 1; }
done
echo "PASS: apt removes the package"
