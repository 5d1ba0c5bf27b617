# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Private servers for the scripts that test and measure the game: an Xvfb display, Openbox on
# it, a Weston compositor, a PulseAudio server. Sourced, not run:
#
#   . "$root/scripts/lib/servers.sh"
#
# Each start_* function starts its server in the background, waits until the server answers (a
# bounded wait that also ends as soon as the server dies), exports what its clients need
# (DISPLAY, WAYLAND_DISPLAY, PULSE_SERVER) and registers the server's stop with at_exit. A
# start that fails says why on standard error and returns 1.
#
# at_exit owns the script's EXIT trap: every command given to it runs once, the latest first,
# however the script ends, an INT or a TERM included (they end the script with 130 and 143).
# A script with clean-up of its own registers it with at_exit too, never with trap.

# Put before the command of every server started here, when set: for example an orphan guard
# and a time limit (setpriv --pdeathsig TERM timeout 180).
servers_wrapper=()

# The commands at_exit has been given, the latest first.
servers_at_exit=()

at_exit() { # COMMAND [ARGUMENT...]: runs at the script's exit, before those registered earlier
    local command
    printf -v command '%q ' "$@"
    servers_at_exit=("$command" "${servers_at_exit[@]}")
    trap servers_run_at_exit EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

servers_run_at_exit() {
    local command
    for command in "${servers_at_exit[@]}"; do
        eval "$command" || true
    done
    servers_at_exit=()
}

# Whether PID is a process that has not ended (a child that ended but is not yet waited for
# still answers kill -0, and does not count).
is_running() { # PID
    local fields
    fields=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$fields" ] && [ "${fields%% *}" != Z ]
}

stop_process() { # PID: TERM, then KILL after 5 s, and waited for; only a child of this shell
    local pid=$1 fields parent i
    [ -n "$pid" ] || return 0
    fields=$(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null) || return 0
    read -r _ parent _ <<<"$fields"
    [ "$parent" = "$$" ] || return 0
    # Each step may find the process gone already; under set -e none of that may end the script.
    kill -TERM "$pid" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
        is_running "$pid" || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Polls COMMAND every 50 ms until it succeeds, for at most SECONDS, and gives up as soon as the
# process PID has ended. Succeeds when COMMAND did.
wait_for() { # SECONDS PID COMMAND [ARGUMENT...]
    local tries=$(($1 * 20)) pid=$2 i
    shift 2
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        is_running "$pid" || break
        sleep 0.05
    done
    "$@"
}

# Runs COMMAND in the background and waits for it, so that a TERM (from ctest's time limit,
# say) reaches this script at once instead of after the command; the command is stopped with
# the script. Returns the command's exit status.
run_child() { # COMMAND [ARGUMENT...]
    "$@" &
    local child=$!
    at_exit stop_process "$child"
    wait "$child"
}

# A line on standard error, after the name of the script that failed.
servers_say() {
    echo "${0##*/}: $*" >&2
}

# A folder of the helper's own for the servers' logs, removed at exit.
servers_folder() {
    if [ -z "${servers_dir:-}" ]; then
        servers_dir=$(mktemp -d "${TMPDIR:-/tmp}/tobrelo-servers.XXXXXX")
        at_exit rm -rf "$servers_dir"
    fi
}

# An Xvfb display; exports DISPLAY and sets xvfb_pid.
#   -s SCREEN  width x height x depth, 1280x1024x24 by default
#   -d NUMBERS the display number, or the first free one of a range FIRST-LAST; without it Xvfb
#              takes the first free number itself
#   -k         keeps the server when its last client leaves (-noreset): without it the server
#              resets then, and refuses a client that comes in meanwhile
start_xvfb() {
    local screen=1280x1024x24 numbers="" keep=() option OPTIND=1 number candidates=("")
    while getopts "s:d:k" option; do
        case $option in
        s) screen=$OPTARG ;;
        d) numbers=$OPTARG ;;
        k) keep=(-noreset) ;;
        *) servers_say "start_xvfb [-s SCREEN] [-d NUMBER|FIRST-LAST] [-k]"; return 2 ;;
        esac
    done
    servers_folder
    [ -n "$numbers" ] && mapfile -t candidates < <(seq "${numbers%-*}" "${numbers#*-}")
    for number in "${candidates[@]}"; do
        if [ -n "$number" ] && { [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; }; then
            continue
        fi
        # Xvfb writes the display's number to -displayfd once it serves it, or ends when the
        # number is taken.
        : >"$servers_dir/xvfb.display"
        "${servers_wrapper[@]}" Xvfb ${number:+":$number"} -displayfd 3 -screen 0 "$screen" -nolisten tcp \
            "${keep[@]}" 3>"$servers_dir/xvfb.display" 2>"$servers_dir/xvfb.log" &
        xvfb_pid=$!
        if wait_for 20 "$xvfb_pid" test -s "$servers_dir/xvfb.display" && is_running "$xvfb_pid"; then
            at_exit stop_process "$xvfb_pid"
            DISPLAY=":$(cat "$servers_dir/xvfb.display")"
            export DISPLAY
            return 0
        fi
        stop_process "$xvfb_pid"
        xvfb_pid=
    done
    if [ ! -e "$servers_dir/xvfb.log" ]; then
        servers_say "no free display in $numbers"
    else
        servers_say "Xvfb did not start${numbers:+ on a free display of $numbers}:"
        cat "$servers_dir/xvfb.log" >&2
    fi
    return 1
}

has_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Openbox with its default settings (those of HOME and XDG_CONFIG_HOME) on DISPLAY; sets wm_pid
# once it manages the screen. Its first start on a loaded machine has taken more than 10 s.
start_openbox() {
    "${servers_wrapper[@]}" openbox >/dev/null 2>&1 &
    wm_pid=$!
    at_exit stop_process "$wm_pid"
    wait_for 30 "$wm_pid" has_window_manager || { servers_say "openbox did not start"; return 1; }
}

# A Weston compositor on its headless back end, drawn by the pixman renderer so that
# weston-screenshooter gets pictures, listening on XDG_RUNTIME_DIR/SOCKET; exports
# WAYLAND_DISPLAY and sets weston_pid. Its log is LOG.
start_weston() { # SOCKET LOG [WESTON_OPTION...]
    local socket=$1 log=$2
    shift 2
    "${servers_wrapper[@]}" weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 \
        --log="$log" "$@" >/dev/null 2>&1 &
    weston_pid=$!
    at_exit stop_process "$weston_pid"
    if ! wait_for 10 "$weston_pid" test -S "$XDG_RUNTIME_DIR/$socket"; then
        servers_say "weston did not start:"
        cat "$log" >&2
        return 1
    fi
    export WAYLAND_DISPLAY=$socket
}

# A PulseAudio server with no default script (-n): only the modules that the options load,
# and its native protocol on the Unix socket SOCKET, for everyone. Exports PULSE_SERVER and sets
# pulseaudio_pid once pactl reaches it. Its log is LOG. Run as root (as in CI) the server warns
# that it is meant for a user session, and works.
start_pulseaudio() { # SOCKET LOG [PULSEAUDIO_OPTION...]
    local socket=$1 log=$2
    shift 2
    "${servers_wrapper[@]}" pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=no \
        --disallow-exit -n --log-target=file:"$log" --log-level=notice \
        --load="module-native-protocol-unix socket=$socket auth-anonymous=1" "$@" </dev/null &
    pulseaudio_pid=$!
    at_exit stop_process "$pulseaudio_pid"
    export PULSE_SERVER="unix:$socket"
    if ! wait_for 10 "$pulseaudio_pid" pactl info >/dev/null 2>&1; then
        servers_say "the PulseAudio server did not start; its log:"
        cat "$log" >&2 2>/dev/null
        return 1
    fi
}
