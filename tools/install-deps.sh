#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Kudora need.
# Only packages that are missing are installed, so a warm machine pays nothing.
set -euo pipefail

# Building, and running the programs with speech and the desktop opener.
build_pkgs=(cmake g++ make pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-speech-dev qt6-svg-dev qt6-declarative-dev libxkbcommon-dev
  libqt6texttospeech6 qt6-speech-speechd-plugin libqt6svg6 qt6-image-formats-plugins
  libsqlite3-dev sqlite3 libx11-dev libxss-dev libxrender-dev libxcb1-dev ccache
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdg-utils
  qt6-l10n-tools qt6-translations-l10n libwayland-dev qt6-base-private-dev
  debhelper dpkg-dev)
# Testing: X server, window managers, trays and panels (XEmbed and StatusNotifierItem), a
# Wayland compositor, input, pictures, a session bus, packaging; GNOME Shell (its notification
# service needs gjs) with the AppIndicator extension, and a GTK program to type into.
test_pkgs=(xvfb xauth openbox trayer xdotool x11-utils x11-apps imagemagick
  dbus dbus-daemon dbus-x11 alsa-utils
  fonts-dejavu-core clang-format xscreensaver-data-extra dpkg-dev desktop-file-utils
  fortune-mod fortunes-min dunst wmctrl x11-xserver-utils lintian appstream python3
  xfce4-panel xfwm4 lxqt-panel sway swayidle waybar mako-notifier qt6-wayland grim wtype libwayland-dev libwayland-bin
  at-spi2-core orca xscreensaver mate-screensaver xsecurelock libglib2.0-bin
  gnome-shell gjs gnome-shell-extension-appindicator zenity xwayland)
# The package's checks: hardening-check, manual pages rendered, the scripts checked.
test_pkgs+=(devscripts man-db shellcheck)
# Another notification server, to be tested beside dunst and mako.
test_pkgs+=(xfce4-notifyd)
# KWin's focus-stealing prevention beside a GTK program typed into, and a Plasma session.
test_pkgs+=(kwin-x11 zenity plasma-desktop plasma-workspace qml-module-org-kde-kitemmodels
  qml-module-qt-labs-platform plasma-pa)

want=("${build_pkgs[@]}")
[[ "${1:-}" == "--test" ]] && want+=("${test_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[[ $(id -u) -ne 0 ]] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
