#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kudorix in GNOME Shell 43 on Wayland as a GNOME user meets it: the shell headless on a
# virtual monitor, with its own session bus, system bus and notification service, the input
# from a pointer and a keyboard made inside the shell (its unsafe mode lets the test evaluate
# code there). With the AppIndicator extension the icon sits in the top bar; without it the
# window lives in the dash and the overview like any other.
# The shell refuses to run as root: run as root, the test goes on as an unprivileged user of
# its own, in a mount namespace with an empty /run/systemd (without logind the shell starts
# only so).
# Usage: gnome_session.sh BIN_DIR with-extension|without-extension
set -euo pipefail
mode=$2
[[ $mode == with-extension || $mode == without-extension ]] || {
    echo "usage: $0 BIN_DIR with-extension|without-extension" >&2
    exit 2
}
if [[ $(id -u) -eq 0 ]]; then
    user=kudora-e2e
    id "$user" >/dev/null 2>&1 || useradd --system --create-home --shell /bin/bash "$user"
    # A copy the user can read wherever the build is.
    copy=$(mktemp -d /tmp/kudora-gnome.XXXXXX)
    trap 'rm -rf "$copy"' EXIT
    cp -r "$1" "$copy/bin"
    cp "$0" "$(dirname "$0")/x11-session.sh" "$(dirname "$0")/sni-item.sh" "$copy/"
    chmod -R a+rX "$copy"
    status=0
    # Where no mount namespace may be made (some containers), the shell gets /run as it is.
    namespace=(unshare --mount --propagation private)
    "${namespace[@]}" true 2>/dev/null || namespace=()
    "${namespace[@]}" sh -c '
        if [ -n "$4" ]; then
            mkdir -p /run/systemd && mount -t tmpfs -o mode=755 tmpfs /run/systemd
        fi &&
        exec runuser -u "$1" -- env -i PATH="$PATH" LANG=C.UTF-8 \
            bash "$2/gnome_session.sh" "$2/bin" "$3"' \
        sh "$user" "$copy" "$mode" "${namespace[*]}" || status=$?
    exit $status
fi
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    # The session bus starts the shell's services (dconf, notifications): they must see the
    # test's home and runtime folder from the start.
    top=$(mktemp -d /tmp/kudora-gnome-home.XXXXXX)
    trap 'rm -rf "$top"' EXIT
    mkdir -p "$top/home" "$top/config" "$top/data" "$top/run"
    chmod 700 "$top/run"
    status=0
    HOME=$top/home XDG_CONFIG_HOME=$top/config XDG_DATA_HOME=$top/data XDG_RUNTIME_DIR=$top/run \
        KUDORA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@" || status=$?
    exit $status
fi
bin=$(cd "$1" && pwd)

# The shared helpers (a work folder cleaned up at the end, wait_for); no X server here.
source "$(dirname "$0")/x11-session.sh"
source "$(dirname "$0")/sni-item.sh"
work=$e2e_work

# The shell looks for logind and accounts on the system bus: a private one, empty.
dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/system_bus" \
    >"$work/system-bus.log" 2>&1 &
e2e_pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/system_bus
wait_for 10 test -S "$XDG_RUNTIME_DIR/system_bus" || fail "the system bus did not start"

extension=ubuntu-appindicators@ubuntu.com
if [[ $mode == with-extension ]]; then
    gsettings set org.gnome.shell enabled-extensions "['$extension']"
else
    gsettings set org.gnome.shell enabled-extensions "[]"
fi
# A shell that ended early leaves this mark and starts the next time without extensions.
rm -f "$XDG_RUNTIME_DIR/gnome-shell-disable-extensions"
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
gnome-shell --wayland --headless --no-x11 --virtual-monitor 1920x1080 --unsafe-mode \
    >"$work/shell.log" 2>&1 &
shell=$!
e2e_pids+=("$shell")

# Code run inside the shell: its result, a text as it is, anything else in JSON.
shell_eval() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null | python3 -c '
import ast, json, sys
reply = sys.stdin.read().strip()
if not reply.startswith("(true, "):
    sys.exit(1)
value = ast.literal_eval(reply[len("(true, "):-1])
value = json.loads(value) if value else ""
print(value if isinstance(value, str) else json.dumps(value))'
}
shell_started() { [[ $(shell_eval 'imports.ui.main.layoutManager._startingUp') == false ]]; }
wait_for 60 shell_started || fail "GNOME Shell did not start"
export WAYLAND_DISPLAY=wayland-0
unset DISPLAY
export QT_QPA_PLATFORM=wayland GDK_BACKEND=wayland
# No speech: a speech service started for this user would outlive the test.
export SPEECHD_ADDRESS=unix_socket:/nonexistent/kudora/speechd.sock

# The test's own pointer and keyboard, and what it asks of the shell, kept in the shell.
cat >"$work/helpers.js" <<'JS'
const { Clutter, GLib } = imports.gi;
const Main = imports.ui.main;
const seat = Clutter.get_default_backend().get_default_seat();
const pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
const keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
const now = () => GLib.get_monotonic_time();
const kudorix = () => global.get_window_actors().map(a => a.meta_window)
    .filter(w => w.get_wm_class() === "org.kudora.Kudorix" && w.get_title() === "Kudora");
const indicator = () => Object.entries(Main.panel.statusArea)
    .filter(([key]) => key.startsWith("appindicator-")).map(([, value]) => value)[0];
const centre = actor => {
    const [x, y] = actor.get_transformed_position();
    const [w, h] = actor.get_transformed_size();
    return [Math.round(x + w / 2), Math.round(y + h / 2)];
};
global.kudora = {
    hover(x, y) {
        pointer.notify_absolute_motion(now(), x, y);
        return "";
    },
    click(x, y, count = 1) {
        pointer.notify_absolute_motion(now(), x, y);
        for (let i = 0; i < count; i++) {
            pointer.notify_button(now(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
            pointer.notify_button(now(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
        }
        return "";
    },
    key(keyval, modifier) {
        if (modifier)
            keyboard.notify_keyval(now(), modifier, Clutter.KeyState.PRESSED);
        keyboard.notify_keyval(now(), keyval, Clutter.KeyState.PRESSED);
        keyboard.notify_keyval(now(), keyval, Clutter.KeyState.RELEASED);
        if (modifier)
            keyboard.notify_keyval(now(), modifier, Clutter.KeyState.RELEASED);
        return "";
    },
    // "shown focused", "shown unfocused", "minimised" or "none"; "x y w h" of its frame after.
    window() {
        const w = kudorix()[0];
        if (!w)
            return "none";
        const r = w.get_frame_rect();
        const state = w.minimized ? "minimised"
            : w.has_focus() ? "shown focused" : "shown unfocused";
        return `${state} ${r.x} ${r.y} ${r.width} ${r.height}`;
    },
    focused() {
        return global.display.focus_window?.get_wm_class() ?? "";
    },
    onTop() {
        const windows = global.get_window_actors().map(a => a.meta_window)
            .filter(w => !w.minimized);
        return global.display.sort_windows_by_stacking(windows).pop()?.get_wm_class() ?? "";
    },
    // As the dash and the overview bring a running program back.
    activate() {
        Main.activateWindow(kudorix()[0]);
        return "";
    },
    // As a click on another program's window.
    activateClass(wmClass) {
        const w = global.get_window_actors().map(a => a.meta_window)
            .find(m => m.get_wm_class() === wmClass);
        if (w)
            Main.activateWindow(w);
        return "";
    },
    icon() {
        const icon = indicator();
        return icon ? centre(icon).join(" ") : "";
    },
    menuOpen() {
        return `${indicator()?.menu.isOpen ?? false}`;
    },
    menuItems() {
        return indicator().menu._getMenuItems().filter(i => i.label).map(i => i.label.text)
            .join("|");
    },
    menuItem(text) {
        const item = indicator().menu._getMenuItems().find(i => i.label?.text === text);
        return item ? centre(item).join(" ") : "";
    },
    // The Kudorix notification on the screen, once it has slid in: "x y" of the banner, "x y"
    // of its "Another one" button once it shows (the pointer over the banner opens it), and
    // its text, a line each.
    banner() {
        const banner = Main.messageTray._banner;
        const shown = 2;
        if (banner?.notification.title !== "Kudora" ||
            Main.messageTray._notificationState !== shown)
            return "";
        const button = banner._buttonBox?.get_children().find(b => b.label === "Another one" &&
            banner.expanded && b.get_paint_opacity() === 255);
        return [centre(banner).join(" "), button ? centre(button).join(" ") : "",
            banner.notification.bannerBodyText].join("\n");
    },
    notifications() {
        return Main.messageTray.getSources().flatMap(s => s.notifications)
            .filter(n => n.title === "Kudora").length;
    },
};
JS
# Read there from its file: gdbus would take a long text for a value in its own notation.
shell_eval "eval(new TextDecoder().decode(
    imports.gi.GLib.file_get_contents('$work/helpers.js')[1])), ''" >/dev/null ||
    fail "the shell's unsafe mode did not let the test in"
shell_eval 'imports.ui.main.overview.hide(), ""' >/dev/null
overview_hidden() { [[ $(shell_eval 'imports.ui.main.overview.visible') == false ]]; }
wait_for 20 overview_hidden || fail "the overview did not close"

k() { shell_eval "global.kudora.$1"; }
window_is() { [[ $(k 'window()') == "$1"* ]]; }
click() { k "click($1, $2, ${3:-1})" >/dev/null; }
# Alt+M: Minimize in kudorix's window.
press_minimize() { k 'key(0x6d, 0xffe9)' >/dev/null; }

conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
mkdir -p "$(dirname "$conf")"
"$bin/kudora-db" export "$bin/comps.va" >"$work/all.tsv"
is_compliment() { [[ -n $1 ]] && grep -qF -- "$1" "$work/all.tsv"; }
cd "$bin"

# The share of dark pixels in the compliment box: text there, or an empty box.
box_dark() {
    local state x y w h
    read -r state x y w h < <(k 'window()' | sed 's/^shown \(un\)\?focused/shown/')
    [[ $state == shown ]] || return 1
    # The box spans the window's middle, below the banner and above the buttons.
    gdbus call --session --dest org.gnome.Shell.Screenshot \
        --object-path /org/gnome/Shell/Screenshot --method org.gnome.Shell.Screenshot.ScreenshotArea \
        $((x + w / 10)) $((y + h / 2)) $((w * 8 / 10)) $((h / 5)) false "$work/box.png" \
        >/dev/null || return 1
    /usr/bin/convert "$work/box.png" -colorspace Gray -threshold 50% -negate \
        -format '%[fx:mean]' info:
}
shows_compliment() { between "$(box_dark)" 0.003 0.5; }

# The settings file changes at the end of the session, and the last compliment is remembered.
session_end_saves() {
    local before last
    before=$(md5sum <"$conf")
    # gnome-session ends a session by stopping the shell; the programs lose their display.
    kill -TERM "$shell"
    wait_for 20 sh -c "! kill -0 $app" || fail "kudorix outlived the shell"
    [[ $(md5sum <"$conf") != "$before" ]] ||
        fail "the end of the session saved nothing: $(tail -3 "$work/kudorix.log")"
    # Settings files quote a text with a comma in it.
    last=$(sed -n 's/^RememberedComp1=//p' "$conf" | sed 's/^"\(.*\)"$/\1/; s/\\"/"/g')
    is_compliment "$last" || fail "no compliment remembered: \"$last\""
    [[ -z ${1:-} || $last == "$1" ]] || fail "\"$last\" remembered last, not \"$1\""
}

start_kudorix() {
    ./kudorix >"$work/kudorix.log" 2>&1 &
    app=$!
    e2e_pids+=("$app")
}
# A second start brings the running one's window back, focused, and ends.
second_start() {
    ./kudorix >"$work/second.log" 2>&1 &
    local second=$!
    wait_for 20 sh -c "! kill -0 $second" || fail "the second start did not end"
    wait_for 10 window_is "shown focused" ||
        fail "a second start did not bring the window: $(k 'window()')"
}

if [[ $mode == with-extension ]]; then
    printf '[Startup]\nStartMinimized=True\nTimerOn=True\nTimerMinutes=1\nUseVoice=False\n' >"$conf"
    start_kudorix
    has_icon() { [[ -n $(k 'icon()') ]]; }
    wait_for 20 has_icon || fail "no icon in the top bar"
    wait_for 20 find_item ||
        fail "kudorix's item did not register: $(watcher_property RegisteredStatusNotifierItems)"
    wait_for 10 tip_is "Kudora Timer On" || fail "the tip is not \"Kudora Timer On\": $(tip)"
    window_is none || fail "a minimised start with an icon shows the window: $(k 'window()')"
    pass "a minimised start puts only the icon in the top bar, with the timer's tip"

    # The first time the window shows after a minimised start, it shows a compliment.
    read -r ix iy < <(k 'icon()')
    click "$ix" "$iy" 2
    wait_for 10 window_is "shown focused" || fail "a double click did not bring the window"
    wait_for 10 shows_compliment || fail "shown after a minimised start, an empty box: $(box_dark)"
    pass "a double click on the icon shows the window with a compliment"

    menu_open() { [[ $(k 'menuOpen()') == true ]]; }
    read -r _ _ place < <(k 'window()')
    for round in 1 2 3 4 5; do
        press_minimize
        wait_for 10 window_is none || fail "round $round: Minimize did not hide the window"
        click "$ix" "$iy" 2
        wait_for 10 window_is "shown focused" ||
            fail "round $round: a double click did not bring it back: $(k 'window()')"
        read -r _ _ now < <(k 'window()')
        [[ $now == "$place" ]] || fail "round $round: the window came back at $now, not $place"
        wait_for 10 shows_compliment || fail "round $round: an empty compliment box"
        ! menu_open || fail "round $round: the double click also opened the menu"
    done
    pass "Minimize hides into the top bar and a double click brings it back, five times"

    # The extension opens the menu on a single click; the window stays where it is.
    press_minimize
    wait_for 10 window_is none || fail "Minimize did not hide the window"
    click "$ix" "$iy"
    wait_for 10 menu_open || fail "a click on the icon opened no menu"
    items=$(k 'menuItems()')
    for item in "Show Compliment" "Timer On" "Preferences..." "Close"; do
        [[ "|$items|" == *"|$item|"* ]] || fail "the menu has no \"$item\": $items"
    done
    window_is none || fail "a single click brought the window: $(k 'window()')"
    read -r mx my < <(k 'menuItem("Show Compliment")')
    click "$mx" "$my"
    wait_for 10 window_is "shown focused" || fail "Show Compliment did not show the window"
    wait_for 10 shows_compliment || fail "Show Compliment shows an empty box"
    pass "a click opens the icon's menu, and its Show Compliment brings the window"

    press_minimize
    wait_for 10 window_is none || fail "Minimize did not hide the window"
    second_start
    pass "a second start brings the hidden window back"

    # A timed compliment while the user types into another program: the shell gives the
    # keyboard to any window a program brings forward, so the compliment waits until the user
    # pauses, and every key typed lands where it was typed.
    zenity --entry --title Typing --text Typing >"$work/zenity.out" 2>"$work/zenity.log" &
    zenity=$!
    e2e_pids+=("$zenity")
    focus_on_zenity() { [[ $(k 'focused()') == zenity ]]; }
    wait_for 20 focus_on_zenity || fail "zenity did not take the focus: $(k 'focused()')"
    [[ $(k 'onTop()') == zenity ]] || fail "zenity does not cover kudorix: $(k 'onTop()')"
    typed=0
    kudorix_on_top() { [[ $(k 'onTop()') == org.kudora.Kudorix ]]; }
    # Longer than a timer cycle: a timed compliment comes while the user types.
    end=$((SECONDS + 70))
    while ((SECONDS < end)); do
        k 'key(0x61)' >/dev/null
        typed=$((typed + 1))
        focus_on_zenity || fail "after $typed keys the focus went to $(k 'focused()')"
        sleep 0.25 # the pace of someone typing
    done
    # The typing pauses: the compliment comes forward (nothing else brings the window).
    wait_for 8 kudorix_on_top || fail "the timed compliment did not come once the typing paused"
    wait_for 10 shows_compliment || fail "the timed compliment shows an empty box"
    k 'activateClass("zenity")' >/dev/null
    wait_for 10 focus_on_zenity || fail "zenity did not take the focus back: $(k 'focused()')"
    k 'key(0xff0d)' >/dev/null # Enter: zenity prints what it was given
    zenity_done() { ! kill -0 "$zenity"; }
    wait_for 10 zenity_done || fail "the keys went to $(k 'focused()'), not zenity"
    got=$(tr -d '\n' <"$work/zenity.out")
    ((${#got} == typed)) || fail "zenity got ${#got} of $typed keys: the others went to kudorix"
    pass "a timed compliment waits while the user types into another program and takes none of its keys"

    session_end_saves
    pass "the end of the session saves the settings and the compliments shown"
else
    printf '[Startup]\nStartMinimized=True\nTimerOn=True\nTimerMinutes=1\nUseVoice=False\n%s\n' \
        TimedAsNotification=True >"$conf"
    start_kudorix
    wait_for 20 window_is minimised || fail "a minimised start without an icon: $(k 'window()')"
    [[ -z $(k 'icon()') ]] || fail "an icon without the extension"
    k 'activate()' >/dev/null
    wait_for 10 window_is "shown focused" ||
        fail "the dash did not bring the window: $(k 'window()')"
    wait_for 10 shows_compliment ||
        fail "restored from the dash, an empty compliment box: $(box_dark)"
    pass "a minimised start waits in the dash and comes back from it with a compliment"

    press_minimize
    wait_for 10 window_is minimised || fail "Minimize did not minimise the window: $(k 'window()')"
    second_start
    pass "a second start brings the minimised window back"

    # The timed compliment as a notification; "Another one" replaces it with a new one.
    press_minimize
    wait_for 10 window_is minimised || fail "Minimize did not minimise the window"
    has_banner() { [[ -n $(k 'banner()') ]]; }
    wait_for 80 has_banner || fail "no notification within 80 s"
    { read -r bx by; read -r _; read -r first; } < <(k 'banner()')
    is_compliment "$first" || fail "the notification says \"$first\""
    k "hover($bx, $by)" >/dev/null
    has_button() { { read -r _; read -r ax ay; } < <(k 'banner()') && [[ -n $ay ]]; }
    wait_for 10 has_button || fail "the notification has no \"Another one\": $(k 'banner()')"
    { read -r _; read -r ax ay; } < <(k 'banner()')
    click "$ax" "$ay"
    another() {
        { read -r _; read -r _; read -r text; } < <(k 'banner()') &&
            is_compliment "$text" && [[ $text != "$first" ]]
    }
    wait_for 10 another || fail "\"Another one\" showed nothing new: $(k 'banner()')"
    [[ $(k 'notifications()') == 1 ]] ||
        fail "the first notification stayed: $(k 'notifications()')"
    { read -r nx ny; read -r _ _; read -r second; } < <(k 'banner()')
    pass "\"Another one\" on the notification shows the next compliment"

    click "$nx" "$ny"
    wait_for 10 window_is "shown focused" ||
        fail "a click on the notification did not open the window"
    wait_for 10 shows_compliment || fail "opened from the notification, an empty compliment box"
    pass "a click on the notification opens the window"

    session_end_saves "$second"
    pass "the end of the session saves the settings and the compliments shown"
fi

kill -0 "$shell" 2>/dev/null || :
echo "$passed passed, 0 failed"
