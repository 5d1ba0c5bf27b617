#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The windows as a player sees them under a window manager (Openbox on a private Xvfb display),
# which frames them only after they are mapped, may minimise the about window although it asks
# for no minimise box, and closes windows through their close box:
#   - the game window and the about window are centred by their frame, title bar included, at
#     every load: at start-up, after a replay, and the about window when it opens;
#   - Help > About brings the about window back in front, when minimised and when behind;
#   - closing the game window while the about window is minimised ends the program; while the
#     about window is shown, the program runs on until it is closed too;
#   - without a word list, the fatal box at start-up, which has no window to stand over, is
#     centred on the screen by its frame, and OK ends the program with status 1.
# Screenshots of the screen go to SCREENSHOT_FOLDER, to be looked at.
#
#   tests/windows-under-wm.sh PROGRAM [SCREENSHOT_FOLDER]
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [SCREENSHOT_FOLDER]" >&2; exit 2; }
program=$(realpath "$1")
shots=$(realpath -m "${2:-windows-under-wm}")
for tool in Xvfb openbox xdotool xwininfo xprop import; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: run scripts/install-deps.sh --test" >&2; exit 1; }
done
mkdir -p "$shots"

# shellcheck source=../scripts/lib/servers.sh
. "$(dirname "$0")/../scripts/lib/servers.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"
fail() {
    echo "FAIL: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    if [ -s "$work/game.err" ]; then
        echo "The program's standard error:" >&2
        cat "$work/game.err" >&2
    fi
    exit 1
}

# A private display and a window manager with its default settings (Alt+F4 closes a window).
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
start_xvfb || fail "Xvfb did not start"
start_openbox || fail "openbox did not start"
game_pid=
stop_game() {
    stop_process "$game_pid"
}
at_exit stop_game

# One word, "a": the letter A wins the game.
printf '1\r\na\r\n' >"$work/engwoord.dat"

start_game() {
    (cd "$work" && exec "$program") 2>>"$work/game.err" &
    game_pid=$!
}

wait_window() { # NAME [NOT_THIS_ID]: sets window to the id of a shown window of that title
    window=
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -n 1) || true
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    fail "no window \"$1\""
}

map_state() { xwininfo -id "$1" | sed -n 's/.*Map State: //p'; }

wait_map_state() { # WINDOW STATE
    for _ in $(seq 50); do
        [ "$(map_state "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "window $1 is $(map_state "$1"), not $2"
}

# How far the middle of a window's frame lies from the middle of the screen, in half pixels,
# once the window manager has framed it and the program has had time to move it: dx and dy.
frame_off_centre() {
    local id=$1 extents="" left right top bottom x y w h sw sh
    for _ in $(seq 50); do
        extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
        [ -n "$extents" ] && break
        sleep 0.1
    done
    [ -n "$extents" ] || fail "window $id has no frame"
    sleep 0.5
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"$extents"
    read -r x y w h <<<"$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF} /^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {print x, y, w, h}')"
    read -r sw sh <<<"$(xwininfo -root | awk '/^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {print w, h}')"
    dx=$(( 2 * (x - left) + (w + left + right) - sw ))
    dy=$(( 2 * (y - top) + (h + top + bottom) - sh ))
}

expect_centred() { # WINDOW WHAT
    frame_off_centre "$1"
    echo "$2: the frame's middle is off the screen's by ${dx}/2, ${dy}/2 pixels"
    # An odd size leaves half a pixel.
    if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
        fail "$2 is not centred by its frame"
    fi
}

expect_in_front() { # WINDOW WHAT: the window is the active one and the top of the stack
    local active top
    for _ in $(seq 50); do
        active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')
        top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ' ' | tr , '\n' | tail -n 1)
        [ "$((active))" -eq "$1" ] && [ "$((top))" -eq "$1" ] && { echo "$2, in front"; return 0; }
        sleep 0.1
    done
    fail "$2, but not in front"
}

open_about() { # GAME_WINDOW
    xdotool windowactivate --sync "$1"
    xdotool key --clearmodifiers alt+h
    sleep 0.3
    xdotool key a
}

close_by_wm() { # WINDOW: Alt+F4, the window manager's close, as the close box does
    xdotool windowactivate --sync "$1"
    xdotool key --clearmodifiers alt+F4
}

expect_end() { # WHAT
    for _ in $(seq 100); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            local status=0
            wait "$game_pid" || status=$?
            game_pid=
            [ "$status" -eq 0 ] || fail "$1: the program ended with status $status"
            echo "$1: the program ended"
            return 0
        fi
        sleep 0.1
    done
    fail "$1: the program is still running"
}

# --- First run: centring, the minimised about window, and the end with it minimised.
start_game
wait_window Tobrelo; game=$window
expect_centred "$game" "game window at start-up"
import -window root "$shots/game-centred.png"

open_about "$game"
wait_window About; about=$window
expect_centred "$about" "about window"
import -window root "$shots/about-centred.png"

xdotool windowminimize "$about"
wait_map_state "$about" IsUnMapped
open_about "$game"
wait_map_state "$about" IsViewable
expect_in_front "$about" "about window: minimised, then brought back by Help > About"
import -window root "$shots/about-restored.png"

# The letter A (the first button, 24, 280 below the menu bar of 19) wins; Enter answers Yes.
xdotool mousemove --window "$game" 24 299 click 1
wait_window 'Congratulations!'
import -window root "$shots/play-again.png"
xdotool windowactivate --sync "$window"
xdotool key Return
wait_window Tobrelo "$game"; game=$window
expect_centred "$game" "game window after a replay"
import -window root "$shots/game-after-replay.png"
[ "$(map_state "$about")" = IsViewable ] || fail "the replay closed the about window"
# The new game window comes up in front of the about window.
top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ' ' | tr , '\n' | tail -n 1)
[ "$((top))" -eq "$game" ] || fail "the new game window is not in front of the about window"
open_about "$game"
expect_in_front "$about" "about window: behind the new game window, then brought forward by Help > About"
import -window root "$shots/about-after-replay.png"

xdotool windowminimize "$about"
wait_map_state "$about" IsUnMapped
close_by_wm "$game"
expect_end "game window closed, about window minimised"

# --- Second run: the about window on the screen keeps the program running.
start_game
wait_window Tobrelo; game=$window
open_about "$game"
wait_window About; about=$window
close_by_wm "$game"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the program ended with the about window still shown"
echo "game window closed, about window shown: the program runs on"
xdotool windowactivate --sync "$about"
xdotool key Return
expect_end "about window closed"

# --- Third run: no word list.
mv "$work/engwoord.dat" "$work/words.aside"
(cd "$work" && exec "$program") 2>"$work/fatal.err" &
game_pid=$!
wait_window Tobrelo; box=$window
expect_centred "$box" "fatal box at start-up"
import -window root "$shots/fatal-box.png"
xdotool windowactivate --sync "$box"
xdotool key Return
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 1 ] || fail "the fatal box: the program ended with status $status, not 1"
grep -q 'engwoord.dat' "$work/fatal.err" || fail "the fatal box: standard error does not name the word list"
echo "fatal box answered: the program ended with status 1"

if grep -v 'XDG_RUNTIME_DIR' "$work/game.err" | grep -q .; then
    echo "The program wrote to standard error:"
    cat "$work/game.err"
fi
echo "Screenshots in $shots"
