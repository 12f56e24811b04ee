#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix in a full KDE Plasma session on X11 (startplasma-x11 on Xvfb, a private session bus),
# started by the session's autostart as a user has it: the icon in Plasma's tray and its menu,
# clicks on the icon bringing the window back, a second start, a timed compliment while the
# user types into a GTK program, and a logout that saves; with "notifications", timed
# compliments as Plasma's notifications instead: "Another one" and a click on one. Run as
# root, the test goes on as an unprivileged user of its own.
# Usage: plasma_x11_session.sh BIN_DIR [notifications]
set -euo pipefail
if [[ $(id -u) -eq 0 ]]; then
    user=kudora-e2e
    id "$user" >/dev/null 2>&1 || useradd --system --create-home --shell /bin/bash "$user"
    copy=$(mktemp -d /tmp/kudora-plasma.XXXXXX)
    cp -r "$1" "$copy/bin"
    cp "$0" "$(dirname "$0")/x11-session.sh" "$(dirname "$0")/sni-item.sh" \
        "$(dirname "$0")/typing-entry.sh" "$copy/"
    chmod -R a+rX "$copy"
    status=0
    # In a session of its own: what the desktop leaves running is ended with it.
    setsid runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 \
        bash "$copy/plasma_x11_session.sh" "$copy/bin" "${2:-}" &
    leader=$!
    wait "$leader" || status=$?
    pkill -KILL -s "$leader" 2>/dev/null || :
    # Plasma's daemons that left the session (and would hold the test's output open, so that
    # ctest waits for them until its timeout): the test user runs nothing else.
    pkill -KILL -u "$user" 2>/dev/null || :
    rm -rf "$copy"
    exit $status
fi
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$(cd "$1" && pwd)
mode=${2:-}
source "$(dirname "$0")/x11-session.sh"
source "$(dirname "$0")/sni-item.sh"
source "$(dirname "$0")/typing-entry.sh"
work=$e2e_work
# Below the test runner's limit for this test, with time left for the cleanup.
e2e_deadline 270

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
export XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Kudorix" "$XDG_CONFIG_HOME/autostart" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No speech: a speech service started for this user would outlive the test.
export SPEECHD_ADDRESS=unix_socket:/nonexistent/kudora/speechd.sock
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
printf '[Startup]\nUseVoice=False\nTimerOn=True\nTimerMinutes=1\nStartMinimized=True\n' >"$conf"
[[ $mode != notifications ]] || echo "TimedAsNotification=True" >>"$conf"
# Started with the session, as Preferences' "Start with the desktop" makes it.
cat >"$XDG_CONFIG_HOME/autostart/kudorix.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Kudora
Exec=$bin/kudorix
EOF

step "starting X and Plasma"
start_x_server 1280x800
export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=x11 KDE_FULL_SESSION=true
startplasma-x11 >"$work/plasma.log" 2>&1 &
plasma=$!
e2e_pids+=($plasma)
step "waiting for KWin"
wait_for 60 window_manager_running || fail "KWin did not take the screen"
step "waiting for Plasma's tray"
wait_for 60 host_registered || fail "Plasma's tray did not start"
step "waiting for the notification service"
wait_for 60 bus_name_owned org.freedesktop.Notifications || fail "no notification service"

# The autostarted program. Minimised into the tray it has made no window yet.
autostarted() { pgrep -n -f -- "^$bin/kudorix\$" >/dev/null; }
step "waiting for the autostarted kudorix"
wait_for 60 autostarted || fail "the session did not start kudorix"
app=$(pgrep -n -f -- "^$bin/kudorix\$")
step "waiting for kudorix's icon on the bus"
wait_for 20 find_item || fail "kudorix's icon did not register with Plasma's tray"
# Its window, by its class and name together.
main_window() {
    local id
    for id in $(xdotool search --classname '^kudorix$' 2>/dev/null); do
        if xprop -id "$id" WM_NAME 2>/dev/null | grep -q '= "Kudora"$'; then
            echo "$id"
            return
        fi
    done
}
[[ -z $(main_window) ]] || [[ $(xwininfo -id "$(main_window)") != *IsViewable* ]] ||
    fail "started minimised, the window is shown"

# The icon in the panel at the bottom: where the heart of its picture is, the red leftmost in
# the panel (the muted sound's icon beside it has a red stroke).
red_box() {
    /usr/bin/convert "$work/screen.png" -crop "$1" +repage -fuzz 12% -fill black \
        +opaque '#E0314B' -fill white -opaque '#E0314B' -trim -format '%[fx:page.x] %[fx:w]\n' \
        info: 2>/dev/null
}
icon_at() {
    local start left width
    import -window root "$work/screen.png"
    read -r start width < <(red_box 1280x44+0+756) || return 1
    read -r left width < <(red_box "24x44+$start+756") || return 1
    echo $((start + left + width / 2)) 778
}
has_icon() { read -r ix iy < <(icon_at) && ((ix > 640)); }
step "waiting for kudorix's icon in the panel"
wait_for 30 has_icon || fail "no icon in Plasma's tray: $(icon_at 2>&1)"
read -r ix iy < <(icon_at)
pass "autostarted minimised, the icon shows in Plasma's tray"

# The compliment box (below the banner) holds dark text on white.
shows_text() { between "$(dark_share "$win" 330x40+10+60)" 0.005 1.01; }
viewable() { [[ $(xwininfo -id "$win" 2>/dev/null) == *"Map State: IsViewable"* ]]; }
main_window_made() { [[ -n $(main_window) ]]; }

if [[ $mode == notifications ]]; then
    # Plasma's notification popup: "X Y WIDTH HEIGHT ID" of its shell's one window that is
    # neither the panel nor the desktop.
    popup() {
        local id X Y WIDTH HEIGHT
        for id in $(xdotool search --onlyvisible --classname plasmashell 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            ((WIDTH < 1280 && HEIGHT < 300)) && echo "$X $Y $WIDTH $HEIGHT $id" && return
        done
        return 1
    }
    # The popup as it stands: its geometry and a fingerprint of its text, taken of its own
    # window (a picture of the whole screen takes seconds on a busy machine, longer than
    # Plasma shows a popup).
    popup_state() {
        local px py pw ph id print
        read -r px py pw ph id < <(popup) || return 1
        print=$(import -window "$id" miff:- |
            /usr/bin/convert - -crop "$((pw - 20))x30+4+30" +repage -depth 8 rgb:- | md5sum) ||
            return 1
        echo "$px $py $pw $ph ${print:0:32}"
    }
    # Plasma slides a popup in and lays it out after it is mapped, the more slowly the busier
    # the machine: it is read, and clicked, only once it looks as it did at the last look.
    # What it showed is kept in $work/popup. The pointer rests on it meanwhile, as a user's
    # does on what they read: Plasma keeps a popup under the pointer beyond its usual time.
    popup_settled() {
        local now px py pw ph
        now=$(popup_state) || return 1
        read -r px py pw ph _ <<<"$now"
        xdotool mousemove $((px + pw / 2)) $((py + ph / 2))
        [[ $now == "$(cat "$work/popup" 2>/dev/null)" ]] && return
        echo "$now" >"$work/popup"
        return 1
    }
    settled_print() { popup_settled && cut -d' ' -f5 "$work/popup"; }
    # Clicks the settled popup at DX DY from its top left (negative: from its right or bottom)
    # until the command after them succeeds, up to SECONDS seconds. A click that came before
    # the popup took input is given again, as a user would, while the popup shows what it did.
    click_popup_until() {
        local dx=$1 dy=$2 seconds=$3 clicked=-100 px py pw ph shown print
        shift 3
        local end=$((SECONDS + seconds))
        wait_for 30 popup_settled || fail "Plasma's notification did not settle: $(popup)"
        read -r px py pw ph shown <"$work/popup"
        until "$@" >/dev/null 2>&1; do
            ((SECONDS < end)) || return 1
            if ((SECONDS - clicked >= 5)) && print=$(settled_print) && [[ $print == "$shown" ]]; then
                read -r px py pw ph print <"$work/popup"
                xdotool mousemove $((dx < 0 ? px + pw + dx : px + dx)) \
                    $((dy < 0 ? py + ph + dy : py + dy)) click 1
                clicked=$SECONDS
            fi
            sleep 0.2
        done
    }
    step "waiting for a timed compliment as Plasma's notification"
    wait_for 80 popup || fail "no timed compliment came as a notification within 80 s"
    step "waiting for the notification to settle"
    wait_for 30 popup_settled || fail "Plasma's notification did not settle: $(popup)"
    first=$(cut -d' ' -f5 "$work/popup")
    another_shown() {
        local print
        print=$(settled_print) && [[ $print != "$first" ]]
    }
    step "clicking \"Another one\""
    # "Another one" is the button at the popup's bottom right.
    click_popup_until -55 -20 30 another_shown || fail "\"Another one\" showed no new notification"
    [[ -z $(main_window) ]] || ! viewable || fail "\"Another one\" opened the window"
    pass "\"Another one\" on Plasma's notification shows the next compliment as a notification"
    step "clicking the notification"
    click_popup_until 100 45 30 main_window_made || fail "a click on the notification opened no window"
    win=$(main_window)
    step "waiting for the window"
    wait_for 10 viewable || fail "a click on the notification did not show the window"
    wait_for 10 shows_text || fail "opened from the notification, the window shows no compliment"
    pass "a click on Plasma's notification opens the window with a compliment"
    echo "$passed passed, 0 failed"
    exit 0
fi

# The menu: a right click opens a window of Plasma's shell beside the tray.
shell_windows() { xdotool search --onlyvisible --classname plasmashell 2>/dev/null | sort; }
step "opening the icon's menu"
before=$(shell_windows)
xdotool mousemove "$ix" "$iy" click 3
menu_opened() { [[ $(shell_windows) != "$before" ]]; }
wait_for 10 menu_opened || fail "a right click on the icon opened no menu"
xdotool key Escape
wait_for 10 sh -c "[ \"\$(xdotool search --onlyvisible --classname plasmashell | sort)\" = \"$(echo "$before")\" ]" ||
    fail "Escape did not close the icon's menu"
pass "a right click on the icon opens its menu"

# A GTK entry the user types into, beside the window.
step "clicking the icon after typing elsewhere"
start_typing_entry "$work/typed"
# Each time right after the user typed into the entry.
for round in 1 2 3 4 5; do
    type_into_entry "$round"
    xdotool mousemove "$ix" "$iy" click 1
    if ((round == 1)); then
        wait_for 10 main_window_made || fail "the first click on the icon showed no window"
        win=$(main_window)
    fi
    wait_for 10 viewable || fail "click $round on the icon did not bring the window back"
    wait_for 10 active_window_is "$win" || fail "click $round on the icon did not give it the focus"
    wait_for 10 shows_text || fail "click $round: the window shows no compliment"
    xdotool windowminimize "$win"
    wait_for 10 sh -c "! xwininfo -id $win | grep -q IsViewable" ||
        fail "minimising did not put the window into the tray"
done
pass "five clicks on the icon, each after typing elsewhere, bring the window back with the focus and a compliment"

step "starting kudorix a second time"
type_into_entry "s"
timeout 20 "$bin/kudorix" >"$work/second.log" 2>&1 || fail "the second start failed"
wait_for 10 viewable || fail "a second start did not bring the window back"
wait_for 10 active_window_is "$win" || fail "a second start did not give the window the focus"
kill -0 "$app" || fail "the first kudorix went away"
pass "a second start brings the window back with the focus"

# Over the window, then typed into: the timed compliment comes within the minute.
step "typing until a timed compliment comes"
place_entry_beside "$win"
type_into_entry "b"
before=$(box_print "$win")
end=$((SECONDS + 80))
while [[ $(box_print "$win") == "$before" ]]; do
    ((SECONDS < end)) || fail "no timed compliment came within 80 s"
    xdotool type --delay 50 "x"
    typed+=x
done
xdotool type --delay 50 "yyyyy"
typed+=yyyyy
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING)
[[ ${stacking#*"$(printf '0x%x' "$entry")"} == *"$(printf '0x%x' "$win")"* ]] ||
    fail "the timed compliment did not put the window above the entry: $stacking"
active_window_is "$entry" || fail "the timed compliment took the focus while the user typed"
type_into_entry ""
xdotool key Return
wait_for 10 sh -c "! kill -0 $entry_pid" || fail "the entry did not close with Enter"
[[ $(cat "$work/typed") == "$typed" ]] ||
    fail "keys were lost to Kudora: the entry got '$(cat "$work/typed")', typed '$typed'"
pass "a timed compliment while the user types comes on top and every key stays in the entry"

# A logout: the session asks the program to save, then ends it.
step "logging out"
saved_before=$(md5sum <"$conf")
dbus-send --session --print-reply --dest=org.kde.ksmserver /KSMServer \
    org.kde.KSMServerInterface.logout int32:0 int32:0 int32:0 >/dev/null ||
    fail "the session manager did not take the logout"
wait_for 60 sh -c "! kill -0 $app" || fail "kudorix outlived the logout"
[[ $(md5sum <"$conf") != "$saved_before" ]] || fail "the logout saved nothing"
grep -q '^RememberedComp1=.' "$conf" || fail "the logout did not save the compliments shown"
pass "a logout saves and ends kudorix"
echo "$passed passed, 0 failed"
