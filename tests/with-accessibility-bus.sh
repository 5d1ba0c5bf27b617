#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command with what a screen reader on Linux talks through: a private Xvfb display with a
# window manager (Openbox, which gives a new window the focus), a private session bus, and on it
# the accessibility bus (AT-SPI) that the session bus starts on the first request. Everything
# started here is stopped again.
#
#   tests/with-accessibility-bus.sh COMMAND [ARGUMENT...]
#
# The display is the first free one of TOBRELO_TEST_DISPLAYS (first-last, default 40-49).
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
for tool in Xvfb openbox xprop dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: run scripts/install-deps.sh --test" >&2; exit 1; }
done

# shellcheck source=../scripts/lib/servers.sh
. "$(dirname "$0")/../scripts/lib/servers.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"
range=${TOBRELO_TEST_DISPLAYS:-40-49}
start_xvfb -d "$range" || exit 1
export HOME="$work" XDG_CONFIG_HOME="$work/config"
start_openbox || exit 1

# A home, runtime folder and settings of its own, so that nothing of the machine's desktop
# session (if any) is used or changed.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
unset NO_AT_BRIDGE QT_ACCESSIBILITY
mkdir -m 700 "$work/runtime"
export HOME="$work" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
# dbus-run-session stops the session bus, and the accessibility bus with it, when the command ends.
dbus-run-session -- "$@"
