#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Preferences dialog, the About box and the restriction dialog ask of the window
# manager, read back from their windows: a dialog transient for the main window, its size
# fixed, no minimise or maximise function (and for Preferences no close box), and what the
# window manager then allows. Under openbox or xfwm4 ($2); a picture of the screen with all
# three open is left in $KUDORA_E2E_PICTURES when that is set.
# Usage: dialog_frames.sh BIN_DIR openbox|xfwm4
set -euo pipefail
if [[ -z ${KUDORA_PRIVATE_BUS:-} ]]; then
    KUDORA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$(cd "$1" && pwd)
wm=$2
source "$(dirname "$0")/x11-session.sh"
start_x_server
export XDG_CONFIG_HOME=$e2e_work/config XDG_RUNTIME_DIR=$e2e_work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export SPEECHD_ADDRESS=unix_socket:$e2e_work/no-speech/speechd.sock NO_AT_BRIDGE=1
case $wm in
openbox | xfwm4) start_window_manager "$wm" ;;
*) fail "no such window manager: $wm" ;;
esac
cd "$bin"
start_kudorix
main=$win

# Opens the window titled $2 with the keys $1 (a menu's letter, then the item's) from the
# main window, and sets `dialog`.
open_dialog() {
    local keys=$1 title=$2 windows
    xdotool windowactivate --sync "$main" 2>/dev/null || :
    wait_for 10 active_window_is "$main" || fail "the main window did not take the focus"
    windows=$(xdotool search --onlyvisible --classname kudorix | wc -l)
    xdotool key --clearmodifiers "${keys%% *}"
    if [[ $keys == *" "* ]]; then
        # The menu is a window of its own.
        wait_for 10 sh -c "[ \$(xdotool search --onlyvisible --classname kudorix | wc -l) -gt $windows ]" ||
            fail "${keys%% *} opened no menu"
        xdotool key "${keys#* }"
    fi
    wait_for 10 visible_window "^$title\$" || fail "$keys opened no \"$title\""
    dialog=$(visible_window "^$title\$")
}

# A property of window $1 as xprop shows it.
property() { xprop -id "$1" "$2" 2>/dev/null; }

# The hints of the dialog titled $1; $2 is "close" when it has a close box, "no close" when not.
check_hints() {
    local title=$1 close=$2 text size min max flags functions
    text=$(property "$dialog" _NET_WM_WINDOW_TYPE)
    [[ $text == *"= _NET_WM_WINDOW_TYPE_DIALOG"* ]] || fail "$title: $text"
    text=$(property "$dialog" WM_TRANSIENT_FOR)
    [[ $(printf '%d' "${text##* }") -eq $main ]] || fail "$title is not transient for the main window: $text"

    text=$(property "$dialog" WM_NORMAL_HINTS)
    size=$(xwininfo -id "$dialog" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w " by " h }')
    min=$(sed -n 's/.*minimum size: //p' <<<"$text")
    max=$(sed -n 's/.*maximum size: //p' <<<"$text")
    [[ $min == "$size" && $max == "$size" ]] ||
        fail "$title is $size, its size hints say minimum \"$min\", maximum \"$max\""

    # Flags, functions, decorations: functions given (flag 1), not "all but" (function 1), no
    # minimise (8) nor maximise (16); close is 32.
    text=$(property "$dialog" _MOTIF_WM_HINTS)
    read -r flags functions _ < <(sed 's/.*= //; s/,//g' <<<"$text")
    ((flags & 1 && !(functions & 1) && !(functions & 24))) ||
        fail "$title asks for minimise or maximise: $text"
    case $close in
    close) ((functions & 32)) || fail "$title has no close function: $text" ;;
    "no close") ((!(functions & 32))) || fail "$title asks for a close box: $text" ;;
    esac

    # What the window manager allows: neither maximising nor resizing a window of fixed size;
    # xfwm4 also takes the Motif functions as they are (openbox keeps minimise and close on
    # every window with a title bar).
    text=$(property "$dialog" _NET_WM_ALLOWED_ACTIONS)
    [[ $text != *MAXIMIZE* && $text != *_RESIZE* ]] || fail "$wm allows $title: $text"
    if [[ $wm == xfwm4 ]]; then
        [[ $text != *MINIMIZE* ]] || fail "$wm lets $title be minimised: $text"
    fi
    pass "$title: a fixed-size dialog of the main window without minimise or maximise ($close)"
}

open_dialog "alt+o p" "Kudora Preferences"
check_hints "Kudora Preferences" "no close"
prefs=$dialog
xdotool windowmove "$prefs" 20 400
open_dialog "alt+h a" "About Kudora"
check_hints "About Kudora" close
xdotool windowmove "$dialog" 500 400
open_dialog alt+s "Kudora Settings"
check_hints "Kudora Settings" close
xdotool windowmove "$dialog" 600 40
if [[ -n ${KUDORA_E2E_PICTURES:-} ]]; then
    wait_for 10 sh -c "xwininfo -id $dialog | grep -q 'Absolute upper-left Y: *40'" || :
    import -window root "$KUDORA_E2E_PICTURES/dialogs-$wm.png"
fi
echo "3 passed, 0 failed"
