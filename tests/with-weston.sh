#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a Wayland client of a private Weston compositor on its headless back end
# (no screen, no input devices), with Qt's Wayland platform. The compositor lives in a
# temporary runtime folder, never touches a real session, and is stopped however the command
# ends. Where Weston or Qt's Wayland platform is not installed it says so in one line and
# exits with 77, which CTest counts as skipped.
#
#   tests/with-weston.sh COMMAND [ARGUMENTS...]
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }

skip() {
    echo "SKIP: $* (scripts/install-deps.sh --test installs it)"
    exit 77
}
command -v weston >/dev/null 2>&1 || skip "weston is not installed (Debian: weston)"
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 || skip "Qt's Wayland platform is not installed (Debian: qt6-wayland)"

# shellcheck source=../scripts/lib/servers.sh
. "$(dirname "$0")/../scripts/lib/servers.sh"
dir=$(mktemp -d "${TMPDIR:-/tmp}/tobrelo-weston.XXXXXX") || exit 1
chmod 700 "$dir"
at_exit rm -rf "$dir"

export XDG_RUNTIME_DIR="$dir" HOME="$dir"
unset DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# --debug lets weston-screenshooter take pictures of the whole output.
start_weston tobrelo "$dir/weston.log" --width=1024 --height=768 --debug || exit 1

export QT_QPA_PLATFORM=wayland
status=0
run_child "$@" || status=$?
exit "$status"
