#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The saver under the screen lockers people run it with, each the real program as an
# unprivileged user: XScreenSaver 6 (the daemon, and the preview of its settings dialog), MATE's
# screen saver and xsecurelock. The saver, its XScreenSaver entry and its MATE theme lie where
# the package puts them, in a mount namespace of the test's own (the system's folders stay as
# they are), beside a runtime folder as the login manager makes it.
# Usage: saver_lockers.sh BIN_DIR XSCREENSAVER_XML MATE_THEME
set -euo pipefail
stage=${KUDORA_LOCKERS_STAGE:-}
if [[ -z $stage ]]; then
    # A copy the test user can read wherever the build is.
    copy=$(mktemp -d /tmp/kudora-lockers.XXXXXX)
    trap 'rm -rf "$copy"' EXIT
    cp -r "$1" "$copy/bin"
    cp "$2" "$3" "$0" "$(dirname "$0")/x11-session.sh" "$copy/"
    chmod -R a+rX "$copy"
    status=0
    if [[ $(id -u) -eq 0 ]]; then
        user=kudora-e2e
        id "$user" >/dev/null 2>&1 || useradd --system --create-home --shell /bin/bash "$user"
        KUDORA_LOCKERS_STAGE=mounts KUDORA_LOCKERS_USER=$user \
            unshare --mount --propagation private bash "$copy/saver_lockers.sh" "$copy" || status=$?
    else
        # Root only within a user namespace of its own, for the mounts; the test itself runs
        # as the user again (XScreenSaver refuses root).
        unshare --user --map-root-user --mount true 2>/dev/null ||
            { echo "SKIP: no mount namespace of its own for an unprivileged user"; exit 77; }
        KUDORA_LOCKERS_STAGE=mounts KUDORA_LOCKERS_UID=$(id -u) KUDORA_LOCKERS_GID=$(id -g) \
            unshare --user --map-root-user --mount --propagation private \
            bash "$copy/saver_lockers.sh" "$copy" || status=$?
    fi
    exit $status
fi

if [[ $stage == mounts ]]; then
    copy=$1
    user=${KUDORA_LOCKERS_USER:-}
    uid=${KUDORA_LOCKERS_UID:-$(id -u "$user")}
    # Each system folder seen with the package's file added: a private folder mounted over it.
    add_to_folder() { # folder name file
        local folder=$1 private=$copy/$2 original=$copy/$2.original
        mkdir -p "$private" "$original"
        mount --bind "$folder" "$original"
        cp -rs "$original/." "$private/"
        cp -P "$3" "$private/"
        mount --bind "$private" "$folder"
    }
    ln -s "$copy/bin/kudora-saver" "$copy/kudora-saver"
    add_to_folder /usr/libexec/xscreensaver modules "$copy/kudora-saver"
    add_to_folder /usr/share/xscreensaver/config config "$copy/kudora-saver.xml"
    add_to_folder /usr/share/applications/screensavers themes "$copy/kudora-saver.desktop"
    mount -t tmpfs -o mode=755 tmpfs /run/user
    install -d -m 700 ${user:+-o "$uid"} "/run/user/$uid"
    # Only the daemons' own environment: they pass on less still.
    run=(env -i PATH="$PATH" LANG=C.UTF-8 KUDORA_LOCKERS_STAGE=run
        dbus-run-session -- bash "$copy/saver_lockers.sh" "$copy")
    [[ -n $user ]] && exec runuser -u "$user" -- "${run[@]}"
    exec unshare --user --map-user="$uid" --map-group="$KUDORA_LOCKERS_GID" "${run[@]}"
fi

modules=/usr/libexec/xscreensaver
source "$(dirname "$0")/x11-session.sh"
work=$e2e_work
# The saver's own folder for settings, as a user has it: none named in the environment.
export HOME=$work/home
mkdir -p "$HOME"
# The services the bus starts (dconf, for the settings of MATE's screen saver) share it.
dbus-update-activation-environment HOME
conf=$HOME/.config/Kudorix/Kudorix.conf
cd "$HOME"
start_x_server

# The share of lit pixels in window $1.
lit_in() {
    import -window "$1" "$work/screen.png"
    /usr/bin/convert "$work/screen.png" -colorspace Gray -threshold 5% -format '%[fx:mean]' info:
}
# The saver's own window, and a line of text in it (a daemon writes its errors on the screen).
saver_window() { xdotool search --onlyvisible --name '^KDSaver Main Form$' | head -1; }
shows_text() {
    local window
    window=$(saver_window) && [[ -n $window ]] && between "$(lit_in "$window")" 0.0005 0.3
}
ended() { ! kill -0 "$1" 2>/dev/null; }
all_ended() { for pid in "$@"; do ended "$pid" || return 1; done; }
remembered() { grep -q '^RememberedComp1=.' "$conf" 2>/dev/null; }
# What the saver printed reaches the daemon's log; it prints nothing (Qt's warnings included).
quiet_in() { ! grep -E 'QStandardPaths|^kudora-saver:|^qt\.|^Q[A-Z][A-Za-z]+:' "$1"; }

# 1. XScreenSaver: Kudora chosen in its settings, the defaults kept.
cat >"$HOME/.xscreensaver" <<'EOF'
mode:		one
selected:	0
lock:		False
programs:								      \
				kudora-saver --root			    \n\
				qix --root				    \n
EOF
xscreensaver -no-splash -verbose -log "$work/xscreensaver.log" >/dev/null 2>&1 &
daemon=$!
e2e_pids+=($daemon)
wait_for 20 xscreensaver-command -time || fail "xscreensaver did not start"
xscreensaver-command -activate >/dev/null
starts() { grep -c 'forked "kudora-saver' "$work/xscreensaver.log" || :; }
wait_for 30 sh -c "grep -q 'forked \"kudora-saver' '$work/xscreensaver.log'" ||
    fail "xscreensaver did not start the saver"
wait_for 20 shows_text || fail "the saver shows nothing under xscreensaver"
[[ $(starts) -eq 1 ]] || fail "xscreensaver started the saver $(starts) times"
mapfile -t savers < <(sed -n 's/.*forked "kudora-saver.*" in pid \([0-9]*\).*/\1/p' "$work/xscreensaver.log")
xscreensaver-command -deactivate >/dev/null
wait_for 10 all_ended "${savers[@]}" || fail "the saver outlived xscreensaver's blanking"
remembered || fail "the compliment shown under xscreensaver was not remembered"
[[ $(starts) -eq 1 ]] || fail "xscreensaver started the saver $(starts) times"
quiet_in "$work/xscreensaver.log" || fail "the saver printed something under xscreensaver"
pass "xscreensaver runs kudora-saver --root once: it draws, ends, and remembers its compliment"

# The settings dialog previews it with its defaults: the command line and nothing else.
xscreensaver-settings >"$work/settings.log" 2>&1 &
settings=$!
e2e_pids+=($settings)
preview_pid() { pgrep -P "$settings" -f '^kudora-saver --root --window-id 0x[0-9A-Fa-f]+$' | head -1; }
wait_for 30 preview_pid || fail "the settings dialog runs no preview: $(pgrep -a -P "$settings")"
preview=$(preview_pid)
wait_for 20 shows_text || fail "the preview shows nothing in the dialog"
kill "$settings"
wait_for 10 ended "$preview" || fail "the preview outlived the settings dialog"
pass "xscreensaver-settings previews the saver in its dialog"
xscreensaver-command -exit >/dev/null
wait_for 10 ended "$daemon" || fail "xscreensaver did not exit"

# 2. MATE's screen saver with the shipped theme; the saver's settings set to green text.
rm -rf "$HOME/.config/Kudorix"
mkdir -p "$HOME/.config/Kudorix"
printf '[Saver]\nForeColor=65280\n' >"$conf"
gsettings set org.mate.screensaver mode single
gsettings set org.mate.screensaver themes "['screensavers-kudora-saver']"
gsettings set org.mate.screensaver lock-enabled false
mate-screensaver --no-daemon --debug >"$work/mate-screensaver.log" 2>&1 &
mate=$!
e2e_pids+=($mate)
wait_for 20 mate-screensaver-command --query || fail "mate-screensaver did not start"
mate-screensaver-command --activate >/dev/null
mate_saver() { pgrep -P "$mate" -x kudora-saver; }
wait_for 20 mate_saver || fail "mate-screensaver did not run the theme"
saver=$(mate_saver)
wait_for 20 shows_text || fail "the saver shows nothing under mate-screensaver"
green() { /usr/bin/convert "$work/screen.png" -channel "$1" -separate -threshold 50% -format '%[fx:mean]' info:; }
between "$(green G)" 0.0001 0.3 && between "$(green R)" -1 0.00001 ||
    fail "the saver did not use the user's colour ($(green G) green, $(green R) red)"
mate-screensaver-command --deactivate >/dev/null
wait_for 10 ended "$saver" || fail "the saver outlived mate-screensaver's blanking"
remembered || fail "the compliment shown under mate-screensaver was not remembered"
! grep -q 'command output:' "$work/mate-screensaver.log" || fail "the saver printed something"
pass "mate-screensaver runs the theme: the user's settings and database found, nothing printed"
mate-screensaver-command --exit >/dev/null 2>&1 || :
wait_for 10 ended "$mate" || fail "mate-screensaver did not exit"

# 3. xsecurelock, the saver reset when the password prompt closes (after a second unused).
rm -rf "$HOME/.config/Kudorix"
XSECURELOCK_SAVER=$modules/kudora-saver XSECURELOCK_SAVER_RESET_ON_AUTH_CLOSE=1 \
    XSECURELOCK_AUTH_TIMEOUT=1 xsecurelock >"$work/xsecurelock.log" 2>&1 &
locker=$!
e2e_pids+=($locker)
locker_saver() {
    local multiplexer
    multiplexer=$(pgrep -P "$locker" -x saver_multiplex) && pgrep -P "$multiplexer" -x kudora-saver
}
wait_for 20 locker_saver || fail "xsecurelock started no saver"
first=$(locker_saver)
# Its window lies below the compositor's overlay, out of the tree; the locker itself draws
# nothing until a key is pressed.
screen_shows_text() { between "$(lit_in root)" 0.0005 0.3; }
wait_for 20 screen_shows_text || fail "the saver shows nothing under xsecurelock"
xdotool key space
restarted() { [[ -n $(locker_saver) && $(locker_saver) != "$first" ]]; }
wait_for 20 restarted || fail "the saver was not reset after the prompt closed"
! grep -q 'saver child killed by signal' "$work/xsecurelock.log" || fail "the reset killed the saver"
remembered || fail "the compliment shown before the reset was not remembered"
second=$(locker_saver)
# Ended only once the new saver draws: a host window gone while a saver is still starting is
# said by the saver, as any window that is not there.
wait_for 20 screen_shows_text || fail "the saver shows nothing after the reset"
kill "$locker"
wait_for 10 all_ended "$locker" "$second" || fail "the saver outlived xsecurelock"
quiet_in "$work/xsecurelock.log" || fail "the saver printed something under xsecurelock"
pass "xsecurelock resets the saver: it ends, remembering its compliment, and starts again"
echo "$passed passed, 0 failed"
