#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs one cross-built Windows program under Wine, as CTest's emulator for the Windows build
# (packaging/windows/build.sh sets CMAKE_CROSSCOMPILING_EMULATOR to this script and the Qt
# folder), so that the Windows build's tests run from the same tests/CMakeLists.txt as on Linux:
#
#   packaging/windows/wine-run.sh QT-FOLDER PROGRAM.exe [ARGUMENTS...]
#
# The program finds the Qt libraries and plugins of QT-FOLDER and MinGW's run-time libraries.
# Every QT_* variable of the caller reaches it (Wine passes QT_* on only as WINEQT_*). The Wine
# prefix is WINEPREFIX, by default build-windows/wineprefix, made on first use. Where no
# DISPLAY is set the program gets a private Xvfb display for its run. The exit status is the
# program's.
#
# Under tests/with-pulseaudio.sh (TOBRELO_PULSE_SINK set) the null sink's monitor is recorded
# here, on the Linux side, for the program's whole run: a Windows program under Wine can start
# parec but not read its output. TOBRELO_PULSE_RECORDING gives the program the recording's
# Windows path; it grows as parec writes it, as raw 16-bit little-endian stereo at 44100 Hz,
# the sink's own format.
set -uo pipefail

[ $# -ge 2 ] || { echo "usage: $0 QT-FOLDER PROGRAM.exe [ARGUMENTS...]" >&2; exit 2; }
qt_dir=$1
shift

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

export WINEPREFIX=${WINEPREFIX:-$source_dir/build-windows/wineprefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="   # no offers to download Mono and Gecko

# The Windows name of a Linux path: Wine's drive Z: is the Linux root.
winpath() { printf 'Z:%s' "${1//\//\\}"; }

mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
mingw_threads=$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
WINEPATH="$(winpath "$qt_dir/bin");$(winpath "$mingw_runtime");$(winpath "$mingw_threads")"
WINEQT_PLUGIN_PATH=$(winpath "$qt_dir/plugins")
export WINEPATH WINEQT_PLUGIN_PATH
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$variable=${!variable}"
done

# shellcheck source=../../scripts/lib/servers.sh
. "$source_dir/scripts/lib/servers.sh"
if [ -z "${DISPLAY:-}" ]; then
    start_xvfb || exit 1
fi

# A new prefix is made once, by one caller at a time.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -e "$WINEPREFIX/system.reg" ]; then
        echo "wine-run: making the Wine prefix $WINEPREFIX" >&2
        timeout 300 wine wineboot --init >/dev/null 2>&1
        timeout 120 wineserver -w
    fi
) 9>"$WINEPREFIX.lock"

if [ -n "${TOBRELO_PULSE_SINK:-}" ] && command -v parec >/dev/null; then
    recording=$(mktemp "${TMPDIR:-/tmp}/tobrelo-recording.XXXXXX")
    at_exit rm -f "$recording"
    parec --device="$TOBRELO_PULSE_SINK.monitor" --raw --format=s16le --rate=44100 --channels=2 \
        --latency-msec=20 > "$recording" &
    at_exit stop_process "$!"
    TOBRELO_PULSE_RECORDING=$(winpath "$recording")
    export TOBRELO_PULSE_RECORDING
fi

# Wine's own service processes start with the first program and outlive it, holding its
# standard output open, so that CTest would wait for them: they are started here first, with
# nothing of the caller's.
wine wineboot </dev/null >/dev/null 2>&1

# In the background, so that a TERM from ctest's timeout is handled at once.
status=0
run_child wine "$@" || status=$?
exit "$status"
