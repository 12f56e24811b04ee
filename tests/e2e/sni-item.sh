# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests with a StatusNotifierItem host on their session bus: the
# watcher, Kudorix's item (of the process $app) and its tip, read over D-Bus.

bus_name_owned() {
    [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1") == *"boolean true"* ]]
}
watcher_property() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher "string:$1"
}
host_registered() { [[ $(watcher_property IsStatusNotifierHostRegistered) == *"boolean true"* ]]; }

# Kudorix's item among those the watcher knows: sets item_name and item_path.
find_item() {
    local entry name
    for entry in $(watcher_property RegisteredStatusNotifierItems |
        awk -F'"' '/string "/ { print $2 }'); do
        # GNOME's AppIndicator extension lists them as "name@/path".
        entry=${entry/@\//\/}
        name=${entry%%/*}
        [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" |
            awk '/uint32/ { print $2 }') == "$app" ]] || continue
        item_name=$name
        item_path=/${entry#*/}
        [[ $entry == */* ]] || item_path=/StatusNotifierItem
        return 0
    done
    return 1
}

# Empty (not a failure, which would end the script unexplained) when there is none.
tip() {
    dbus-send --session --print-reply --dest="$item_name" "$item_path" \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip |
        grep -o '"Kudora Timer[^"]*"' | tr -d '"' || :
}
tip_is() { [[ $(tip) == "$1" ]]; }
