#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the game window, the about window and a message box at Qt scale factors 1,
# 1.5 and 2, each on a private Xvfb display, to look at how sharp the pictures are and whether
# the geometry scales. Needs xvfb, xdotool and imagemagick (import).
# Usage: packaging/hidpi-screenshots.sh [PROGRAM] [OUTPUT_FOLDER]
#   without a program, builds the game in build-play/ (as ./play.sh does) and uses that;
#   default output /tmp/hidpi
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb xdotool import awk; do
    command -v "$tool" >/dev/null \
        || { echo "hidpi-screenshots: $tool is missing: run scripts/install-deps.sh --test"; exit 1; }
done
if [ -n "${1:-}" ]; then
    if [ ! -x "$1" ] || [ ! -f "$1" ]; then
        echo "hidpi-screenshots: $1 is not a program; pass the tobrelo to photograph, or nothing to build one"
        exit 1
    fi
    program=$(realpath "$1")
else
    echo "hidpi-screenshots: building the game in build-play/"
    cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-play --parallel "$(nproc)" --target tobrelo >/dev/null
    program=$PWD/build-play/tobrelo
fi
out=$(realpath -m "${2:-/tmp/hidpi}")
mkdir -p "$out"

# shellcheck source=../scripts/lib/servers.sh
. scripts/lib/servers.sh
work=$(mktemp -d)
at_exit rm -rf "$work"
cp data/engwoord.dat data/applaus.wav data/af.wav data/einde.wav "$work/"
unset QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

# Waits for a window by name; without one the script ends, saying which and what the game said.
wait_window() {
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [ -z "$window" ]; then
        echo "hidpi-screenshots: no window named $1 appeared within 20 s at scale $scale" >&2
        cat "$work/game-$tag.err" >&2
        exit 1
    fi
    echo "$window"
}

for scale in 1 1.5 2; do
    tag=${scale/./_}x
    start_xvfb -s 2000x1500x24 || exit 1

    (cd "$work" && QT_SCALE_FACTOR=$scale exec "$program") 2>"$work/game-$tag.err" &
    game_pid=$!
    at_exit stop_process "$game_pid"
    game=$(wait_window '^Tobrelo$')
    sleep 1
    import -window "$game" "$out/game-$tag.png"
    echo "$scale: game window $(xdotool getwindowgeometry "$game" | sed -n 's/.*Geometry: //p')"

    xdotool windowfocus --sync "$game"
    xdotool key alt+h
    sleep 0.5
    xdotool key a
    about=$(wait_window '^About$')
    sleep 1
    import -window "$about" "$out/about-$tag.png"
    import -window root "$out/screen-$tag.png"
    echo "$scale: about window $(xdotool getwindowgeometry "$about" | sed -n 's/.*Geometry: //p')"
    xdotool windowunmap "$about" || true

    xdotool windowfocus --sync "$game"
    xdotool key alt+h
    sleep 0.5
    xdotool key e
    help=$(wait_window '^Help$')
    sleep 1
    import -window "$help" "$out/help-$tag.png"
    echo "$scale: help message $(xdotool getwindowgeometry "$help" | sed -n 's/.*Geometry: //p')"
    xdotool windowfocus --sync "$help"
    xdotool key Return
    sleep 0.5

    # Nine rarely used letters, so that most of the gallows and the figure show without the
    # tenth wrong letter ending the game. Buttons sit 16 logical pixels apart from (24, 280)
    # below the menu bar, which is 19 pixels high at scale 1.
    for letter in 16 23 25 9 21 10 22 24 5; do
        row=$(( letter / 13 )); column=$(( letter % 13 ))
        x=$(awk -v s="$scale" -v c="$column" 'BEGIN { printf "%d", (24 + 16 * c) * s }')
        y=$(awk -v s="$scale" -v r="$row" 'BEGIN { printf "%d", (19 + 280 + 16 * r) * s }')
        xdotool mousemove --window "$game" "$x" "$y" click 1
        sleep 0.3
    done
    sleep 1
    import -window "$game" "$out/gallows-$tag.png"

    stop_process "$game_pid"
    stop_process "$xvfb_pid"
    grep -v 'XDG_RUNTIME_DIR' "$work/game-$tag.err" || true
done
ls "$out"
