#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a private PulseAudio server whose only output is a null sink named
# tobrelo_test, so a test can record what the game sends to the speakers from the sink's
# monitor. The server lives in a temporary folder with its own HOME and runtime paths, never
# touches a real session, and is stopped however the command ends.
#
#   tests/with-pulseaudio.sh COMMAND [ARGUMENTS...]
#
# The command learns the sink's name from TOBRELO_PULSE_SINK. With TOBRELO_PULSE_SUSPEND_IDLE=1
# the server also suspends a sink idle for a second (module-suspend-on-idle), as a desktop's
# server does after its own timeout. Where PulseAudio is not
# installed the command still runs, with TOBRELO_PULSE_MISSING saying why, so it can skip what
# needs the server. A server that is installed but does not start is a failure.
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }

sink=tobrelo_test
# Hard limits, so that neither a hanging test nor a wrapper killed outright leaves a server behind.
command_limit=150
server_limit=$((command_limit + 30))
# The server and the command are also told to stop the moment this script dies, even by KILL,
# where util-linux's setpriv can ask the kernel for it.
orphan_guard=()
if setpriv --pdeathsig TERM true >/dev/null 2>&1; then
    orphan_guard=(setpriv --pdeathsig TERM)
fi

for tool in pulseaudio pactl parec; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        export TOBRELO_PULSE_MISSING="$tool is not installed (Debian: pulseaudio, pulseaudio-utils)"
        exec "$@"
    fi
done

# shellcheck source=../scripts/lib/servers.sh
. "$(dirname "$0")/../scripts/lib/servers.sh"
servers_wrapper=("${orphan_guard[@]}" timeout --kill-after=5 "$server_limit")
dir=$(mktemp -d "${TMPDIR:-/tmp}/tobrelo-pulse.XXXXXX") || exit 1
at_exit rm -rf "$dir"

mkdir -p "$dir/home" "$dir/runtime" "$dir/config" "$dir/state"
chmod 700 "$dir/runtime"
export HOME="$dir/home"
export XDG_RUNTIME_DIR="$dir/runtime"
export XDG_CONFIG_HOME="$dir/config"
export PULSE_RUNTIME_PATH="$dir/runtime/pulse"
export PULSE_STATE_PATH="$dir/state"
export PULSE_COOKIE="$dir/cookie"
# Neither the server nor the clients may reach a desktop session's bus or spawn a server.
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
export PULSE_CLIENTCONFIG="$dir/client.conf"
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"

suspend=()
if [ "${TOBRELO_PULSE_SUSPEND_IDLE:-}" = 1 ]; then
    suspend=(--load="module-suspend-on-idle timeout=1")
fi

start_pulseaudio "$dir/native" "$dir/server.log" \
    --load="module-null-sink sink_name=$sink rate=44100 channels=2 format=s16le" \
    "${suspend[@]}" || exit 1
if ! pactl set-default-sink "$sink"; then
    echo "with-pulseaudio: cannot make $sink the default sink" >&2
    exit 1
fi
export TOBRELO_PULSE_SINK="$sink"

# The command is stopped with this script, and has a time limit of its own.
status=0
run_child "${orphan_guard[@]}" timeout --kill-after=5 "$command_limit" "$@" || status=$?
exit "$status"
