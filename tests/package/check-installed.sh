#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed kudora package: its files are where the desktop looks for them and valid,
# its manual pages render, and the installed programs run and find their data. Run by
# tests/package/install.sh inside its throw-away system, and by autopkgtest on a real one.
#   Usage: check-installed.sh [VERSION]     (VERSION: the upstream version expected)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/x11-session.sh
source "$here/../e2e/x11-session.sh"
version=${1:-$(dpkg-query -W -f='${Version}' kudora)}
version=${version%-*}

[[ $(/usr/bin/kudorix --version) == "Kudora $version" ]] || fail "kudorix --version"
/usr/bin/kudora-db check /usr/share/kudora/comps.va >/dev/null || fail "the installed database"
for f in KUDORIX.html Kudora.html KDPreview.bmp images/main-window.png; do
    [[ -f /usr/share/kudora/$f ]] || fail "missing /usr/share/kudora/$f"
done
[[ -f /usr/share/xscreensaver/config/kudora-saver.xml ]] || fail "missing XScreenSaver entry"
# The screen saver daemons run it from their modules' folder.
[[ $(/usr/libexec/xscreensaver/kudora-saver --version) == "kudora-saver $version" ]] ||
    fail "no kudora-saver among the display modules"
pass "the installed programs run and find their data"

icons=/usr/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
    [[ $(identify -format '%wx%h' "$icons/${size}x$size/apps/kudorix.png") == "${size}x$size" ]] ||
        fail "no ${size}x$size icon"
done
for f in scalable/apps/kudorix.svg symbolic/apps/kudorix-symbolic.svg; do
    [[ -f $icons/$f ]] || fail "missing $icons/$f"
done
pass "the icons at every size, scalable and symbolic"

apps=/usr/share/applications
desktop-file-validate "$apps/org.kudora.Kudorix.desktop" "$apps/org.kudora.KudoraSaver.desktop" \
    "$apps/screensavers/kudora-saver.desktop" || fail "desktop entries"
[[ ! -e $apps/kudorix.desktop && ! -e $apps/kudora-saver.desktop ]] ||
    fail "desktop entries under their old names"
metainfo=/usr/share/metainfo/org.kudora.Kudorix.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$e2e_work/appstream.log" 2>&1 ||
    fail "the AppStream entry: $(cat "$e2e_work/appstream.log")"
grep -q '<launchable type="desktop-id">org.kudora.Kudorix.desktop</launchable>' "$metainfo" ||
    fail "the AppStream entry does not launch org.kudora.Kudorix.desktop"
# Each screenshot the entry names is shipped, 16:9 and at least 620 pixels wide.
pictures=0
while read -r picture; do
    size=$(identify -format '%w %h' "/usr/share/kudora/$picture") || fail "missing $picture"
    read -r w h <<<"$size"
    ((w >= 620 && w * 9 == h * 16)) || fail "$picture is ${w}x$h"
    pictures=$((pictures + 1))
done < <(grep -o 'images/appstream-[a-z-]*\.png' "$metainfo")
((pictures >= 1)) || fail "the AppStream entry names no shipped screenshot"
pass "the desktop entries and the AppStream entry are valid and agree"

for f in doc/kudora/copyright doc/kudora/changelog.gz; do
    [[ -f /usr/share/$f ]] || fail "missing /usr/share/$f"
done
bash "$here/manual-pages.sh" /usr/share/man/man1/kudorix.1.gz /usr/share/man/man1/kudora-db.1.gz \
    /usr/share/man/man6/kudora-saver.6.gz >/dev/null || fail "the manual pages"
grep -q -- '--tell-now' <(man -l /usr/share/man/man1/kudorix.1.gz 2>/dev/null) ||
    fail "kudorix(1) lacks --tell-now"
grep -q 'THE TEXT FORM' <(man -l /usr/share/man/man1/kudora-db.1.gz 2>/dev/null) ||
    fail "kudora-db(1) does not describe the text form"
pass "the manual pages render without a warning and have every part"

export XDG_CONFIG_HOME=$e2e_work/config
mkdir -p "$XDG_CONFIG_HOME"
cd /
out=$(env -u DISPLAY /usr/bin/kudorix --tell) || fail "the installed kudorix --tell failed"
[[ -n $out ]] || fail "kudorix --tell printed nothing"
pass "the installed kudorix --tell finds its database from any folder"

start_x11_session
/usr/bin/kudorix >"$e2e_work/kudorix.log" 2>&1 &
app=$!
e2e_pids+=("$app")
wait_for 20 visible_window '^Kudora$' || fail "the installed kudorix shows no window"
shows_compliment() {
    local share
    share=$(dark_share "$(visible_window '^Kudora$')" 330x40+10+60)
    awk -v s="$share" 'BEGIN { exit !(s > 0.005) }'
}
wait_for 10 shows_compliment || fail "the installed kudorix shows no compliment"
kill $app
pass "the installed kudorix shows a compliment"
echo "$passed passed, 0 failed"
