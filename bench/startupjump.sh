#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The first game window under a window manager (Openbox on a private Xvfb): where its frame is
# when it is mapped, where it ends up, and whether and when it moves in between, over RUNS
# starts. With -o, the screen every few milliseconds after the map of the first start, as PNG
# pictures in SHOT_FOLDER, to be looked at.
#
# The display is the first free one, or number DISPLAY_NUMBER with -d; -p watches another
# build of the game.
#
#   bench/startupjump.sh [-n RUNS] [-b BUILD_DIR] [-p PROGRAM] [-d DISPLAY_NUMBER] [-o SHOT_FOLDER]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=20
build=$root/build
shots=
game=
number=
while getopts "n:b:p:d:o:" option; do
    case $option in
    n) runs=$OPTARG ;;
    b) build=$(cd "$OPTARG" && pwd) ;;
    p) game=$(realpath "$OPTARG") ;;
    d) number=$OPTARG ;;
    o) shots=$(realpath -m "$OPTARG") ;;
    *) echo "usage: $0 [-n RUNS] [-b BUILD_DIR] [-p PROGRAM] [-d DISPLAY_NUMBER] [-o SHOT_FOLDER]" >&2; exit 2 ;;
    esac
done
game=${game:-$build/tobrelo}
[ -x "$game" ] || { echo "$game is missing" >&2; exit 1; }
[ -x "$build/bench/jumpwatch" ] || { echo "$build/bench/jumpwatch is missing: build with -DTOBRELO_BENCH=ON" >&2; exit 1; }
for tool in Xvfb openbox xprop convert; do
    command -v "$tool" >/dev/null || { echo "$tool is needed: run scripts/install-deps.sh --test" >&2; exit 1; }
done

# shellcheck source=../scripts/lib/servers.sh
. "$root/scripts/lib/servers.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"

unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS SESSION_MANAGER
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
start_xvfb -s 1024x768x24 -k ${number:+-d "$number"} || exit 1
start_openbox || exit 1

mkdir "$work/game"
cp "$root"/data/engwoord.dat "$root"/data/*.wav "$work/game/"

echo "Display $DISPLAY (1024 x 768, Openbox), $runs starts, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
    options=()
    if [ "$i" -eq 1 ] && [ -n "$shots" ]; then
        mkdir -p "$shots"
        rm -f "$shots"/*.ppm "$shots"/*.png
        options=(-o "$shots" -i 4 -w 200)
    fi
    (cd "$work/game" && "$build/bench/jumpwatch" "${options[@]}" "$game") >>"$work/runs.txt" 2>>"$work/game.err" ||
        echo "start $i failed" >&2
done
if [ -n "$shots" ]; then
    for picture in "$shots"/*.ppm; do
        convert "$picture" "${picture%.ppm}.png" && rm "$picture"
    done
fi

# Columns: map x, map y, final x, final y, moves, last move ms.
awk '
function median(values, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
            t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
        }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
{
    printf "start %2d: mapped at %d,%d, ends at %d,%d, %d moves after the map%s\n", NR, $1, $2, $3, $4, $5,
        ($5 > 0 ? sprintf(", the last %.1f ms after it", $6) : "")
    if ($5 > 0) { moved++; late[moved] = $6 }
    off = ($2 - $4) < 0 ? $4 - $2 : $2 - $4
    if (off > most) most = off
}
END {
    printf "\n%d of %d starts moved after the map", moved, NR
    if (moved) printf "; the last move came after %.1f ms (median), %.1f ms (longest)", median(late, moved), late[moved]
    printf "; the farthest a window was mapped from its final place: %d px\n", most
}' "$work/runs.txt"
