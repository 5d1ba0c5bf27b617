#!/usr/bin/env bash
# Start-up of the game against an empty Qt window of the same size, on a private Xvfb:
#   - time from the fork to the window being mapped, the processor time used by then, and peak
#     resident memory (medians of RUNS starts each, the programs started by turns);
#   - the game's peak memory with a generated list of 1,000,000 words against the shipped list;
#   - a replay (bench_gamestart's BM_Replay on the same display) against the game's cold start.
# Prints the medians and their ratios. Needs a build with -DTOBRELO_BENCH=ON (Release).
#
#   bench/startup.sh [-n RUNS] [-b BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=20
build=$root/build-bench
while getopts "n:b:" option; do
    case $option in
    n) runs=$OPTARG ;;
    b) build=$(cd "$OPTARG" && pwd) ;;
    *) echo "usage: $0 [-n RUNS] [-b BUILD_DIR]" >&2; exit 2 ;;
    esac
done
for program in tobrelo bench/emptywindow bench/mapwatch bench/bench_gamestart; do
    if [ ! -x "$build/$program" ]; then
        echo "$build/$program is missing: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTOBRELO_BENCH=ON && cmake --build build-bench" >&2
        exit 1
    fi
done
for tool in Xvfb awk; do
    command -v $tool >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, so that nothing else draws or maps windows while we measure. Numbers
# from 70 up, away from the :0 and :99 that other tools pick.
for number in $(seq 70 99); do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
    # -noreset: without it the server resets whenever its last client leaves, and refuses the
    # next start that comes in meanwhile.
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$number" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$number" ]; then
        export DISPLAY=":$number"
        break
    fi
    xvfb=
done
[ -n "$xvfb" ] || { echo "Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The folders the game starts in: the shipped list, and a generated one of a million words.
mkdir -p "$work/shipped" "$work/large"
cp "$root"/data/engwoord.dat "$root"/data/*.wav "$work/shipped/"
cp "$root"/data/*.wav "$work/large/"
awk 'BEGIN {
    srand(1); n = 1000000; printf "%d\r\n", n
    for (i = 0; i < n; i++) {
        len = 4 + int(rand() * 9); w = ""
        for (j = 0; j < len; j++) w = w sprintf("%c", 97 + int(rand() * 26))
        printf "%s\r\n", w
    }
}' >"$work/large/engwoord.dat"

# One start: "ms-to-map peak-KiB processor-ms-at-map" appended to the file named first.
measure() {
    local out=$1 folder=$2
    shift 2
    local result
    if result=$(cd "$folder" && "$build/bench/mapwatch" -s 300 "$@"); then
        echo "$result" >>"$out"
    else
        echo "a start of $* failed; not counted" >&2
    fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }

echo "Display $DISPLAY, $runs starts of each program, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
# Warm the page cache and the font cache first; those starts are not counted.
for _ in 1 2; do
    measure /dev/null "$work/shipped" "$build/bench/emptywindow"
    measure /dev/null "$work/shipped" "$build/tobrelo"
    measure /dev/null "$work/large" "$build/tobrelo"
done
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 0 ]; then
        measure "$work/empty.txt" "$work/shipped" "$build/bench/emptywindow"
        measure "$work/game.txt" "$work/shipped" "$build/tobrelo"
        measure "$work/large.txt" "$work/large" "$build/tobrelo"
    else
        measure "$work/large.txt" "$work/large" "$build/tobrelo"
        measure "$work/game.txt" "$work/shipped" "$build/tobrelo"
        measure "$work/empty.txt" "$work/shipped" "$build/bench/emptywindow"
    fi
done

empty_ms=$(column_median "$work/empty.txt" 1)
game_ms=$(column_median "$work/game.txt" 1)
large_ms=$(column_median "$work/large.txt" 1)
empty_kib=$(column_median "$work/empty.txt" 2)
game_kib=$(column_median "$work/game.txt" 2)
large_kib=$(column_median "$work/large.txt" 2)
empty_cpu=$(column_median "$work/empty.txt" 3)
game_cpu=$(column_median "$work/game.txt" 3)
large_cpu=$(column_median "$work/large.txt" 3)

replay_ms=$(cd "$work/shipped" && "$build/bench/bench_gamestart" --benchmark_filter='BM_Replay' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_color=false 2>/dev/null |
    awk '/^replay_ms/ { print $2 }')

awk -v em="$empty_ms" -v gm="$game_ms" -v lm="$large_ms" -v ek="$empty_kib" -v gk="$game_kib" \
    -v lk="$large_kib" -v rm="$replay_ms" -v ec="$empty_cpu" -v gc="$game_cpu" -v lc="$large_cpu" 'BEGIN {
    printf "\n%-48s %10s %10s %8s\n", "median of the starts", "game", "yardstick", "ratio"
    printf "%-48s %7.1f ms %7.1f ms %8.2f\n", "1. start to window mapped (vs empty window)", gm, em, gm / em
    printf "%-48s %7.1f ms %7.1f ms %8.2f\n", "   processor time until mapped (vs empty window)", gc, ec, gc / ec
    printf "%-48s %6.1f MiB %6.1f MiB %8.2f\n", "2. peak memory (vs empty window)", gk / 1024, ek / 1024, gk / ek
    printf "%-48s %6.1f MiB %6.1f MiB %+7.1f MiB\n", "3. peak memory, 1,000,000 words (vs shipped)", lk / 1024, gk / 1024, (lk - gk) / 1024
    printf "%-48s %7.1f ms %7.1f ms %8.2f\n", "   start to mapped, 1,000,000 words (vs shipped)", lm, gm, lm / gm
    printf "%-48s %7.1f ms %7.1f ms %8.2f\n", "   processor time, 1,000,000 words (vs shipped)", lc, gc, lc / gc
    if (rm != "")
        printf "%-48s %7.1f ms %7.1f ms %8.2f\n", "4. replay (vs the cold start of 1.)", rm, gm, rm / gm
}'
