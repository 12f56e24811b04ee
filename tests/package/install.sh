#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package on this machine with apt, checks that the installed programs run
# and find their files, and removes it again. Needs root.   Usage: install.sh PACKAGE.deb
set -euo pipefail
deb=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/x11-session.sh"
removed=false
finish() {
    $removed || DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kudora >/dev/null 2>&1 || :
    e2e_cleanup
}
trap finish EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$e2e_work/apt.log" 2>&1 ||
    { cat "$e2e_work/apt.log" >&2; fail "apt could not install the package"; }
pass "apt installs the package"

version=$(dpkg-deb --field "$deb" Version)
[[ $(/usr/bin/kudorix --version) == "Kudora $version" ]] || fail "kudorix --version"
/usr/bin/kudora-db check /usr/share/kudora/comps.va >/dev/null || fail "the installed database"
for f in KUDORIX.html Kudora.html KDPreview.bmp images/main-window.png; do
    [[ -f /usr/share/kudora/$f ]] || fail "missing /usr/share/kudora/$f"
done
[[ -f /usr/share/icons/hicolor/scalable/apps/kudorix.svg ]] || fail "missing icon"
[[ -f /usr/share/xscreensaver/config/kudora-saver.xml ]] || fail "missing XScreenSaver entry"
# The screen saver daemons run it from their modules' folder.
[[ $(/usr/libexec/xscreensaver/kudora-saver --version) == "kudora-saver $version" ]] ||
    fail "no kudora-saver among the display modules"
for f in man/man1/kudorix.1.gz man/man1/kudora-db.1.gz man/man6/kudora-saver.6.gz \
    doc/kudora/copyright doc/kudora/changelog.gz metainfo/org.kudora.Kudorix.metainfo.xml; do
    [[ -f /usr/share/$f ]] || fail "missing /usr/share/$f"
done
zcat /usr/share/man/man1/kudorix.1.gz | grep -q -- '--tell' || fail "the manual page lacks --tell"
desktop-file-validate /usr/share/applications/kudorix.desktop \
    /usr/share/applications/kudora-saver.desktop \
    /usr/share/applications/screensavers/kudora-saver.desktop || fail "desktop entries"
pass "the installed files are all there and valid"

export XDG_CONFIG_HOME=$e2e_work/config
mkdir -p "$XDG_CONFIG_HOME"
cd /
out=$(env -u DISPLAY /usr/bin/kudorix --tell) || fail "the installed kudorix --tell failed"
[[ -n $out ]] || fail "kudorix --tell printed nothing"
pass "the installed kudorix --tell finds its database from any folder"

start_x11_session
/usr/bin/kudorix >"$e2e_work/kudorix.log" 2>&1 &
app=$!
e2e_pids+=($app)
wait_for 20 visible_window '^Kudora$' || fail "the installed kudorix shows no window"
sleep 1
share=$(dark_share "$(visible_window '^Kudora$')" 330x40+10+60)
awk -v s="$share" 'BEGIN { exit !(s > 0.005) }' || fail "the installed kudorix shows no compliment"
kill $app
pass "the installed kudorix shows a compliment"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kudora >/dev/null
removed=true
[[ ! -e /usr/bin/kudorix ]] || fail "removing left kudorix behind"
pass "apt removes the package"
echo "5 passed, 0 failed"
