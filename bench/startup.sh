#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game against an empty Qt window of the same size, on a private Xvfb:
#   - time from the fork to the window being mapped, the processor time used by then, and peak
#     resident memory, over RUNS rounds that each start the empty window, the game, and the game
#     on a generated list of 1,000,000 words, in turns;
#   - a replay (bench_gamestart's BM_Replay on the same display) against the game's cold start.
# Prints medians, their ratios, and the median of the ratios taken within each round (the
# starts of one round are a second apart, so a busy machine weighs on both sides alike).
# Needs a build with -DTOBRELO_BENCH=ON (Release).
#
# With -i it also counts the instructions each program runs until its window is mapped, under
# valgrind's callgrind: slow (a minute), but the same on every run however busy the machine is.
#
#   bench/startup.sh [-n RUNS] [-b BUILD_DIR] [-i]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=20
build=$root/build-bench
instructions=false
while getopts "n:b:i" option; do
    case $option in
    n) runs=$OPTARG ;;
    b) build=$(cd "$OPTARG" && pwd) ;;
    i) instructions=true ;;
    *) echo "usage: $0 [-n RUNS] [-b BUILD_DIR] [-i]" >&2; exit 2 ;;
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

# shellcheck source=../scripts/lib/servers.sh
. "$root/scripts/lib/servers.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"

# A display of our own, so that nothing else draws or maps windows while we measure. Numbers
# from 70 up, away from the :0 and :99 that other tools pick; kept when its last client leaves,
# so that the next start is not refused while it resets.
start_xvfb -d 70-99 -k || exit 1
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

# One start; prints "ms-to-map peak-KiB processor-ms-at-map", or fails.
measure() {
    local folder=$1
    shift
    (cd "$folder" && "$build/bench/mapwatch" -s 300 "$@") || { echo "a start of $* failed" >&2; return 1; }
}

# One round: the empty window, the game and the game on the large list, in an order that turns
# round from one round to the next. A round counts only when all three started; its line holds
# the three starts' figures, so that each ratio can also be taken within the round.
round() {
    local empty game large
    if [ $(($1 % 2)) -eq 0 ]; then
        empty=$(measure "$work/shipped" "$build/bench/emptywindow") &&
            game=$(measure "$work/shipped" "$build/tobrelo") &&
            large=$(measure "$work/large" "$build/tobrelo") || return 0
    else
        large=$(measure "$work/large" "$build/tobrelo") &&
            game=$(measure "$work/shipped" "$build/tobrelo") &&
            empty=$(measure "$work/shipped" "$build/bench/emptywindow") || return 0
    fi
    echo "$empty $game $large"
}

echo "Display $DISPLAY, $runs rounds, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
# Warm the page cache and the font cache first; those rounds are not counted.
round 0 >/dev/null
round 1 >/dev/null
for i in $(seq "$runs"); do
    round "$i" >>"$work/rounds.txt"
done
[ -s "$work/rounds.txt" ] || { echo "no round completed" >&2; exit 1; }

replay_ms=$(cd "$work/shipped" && "$build/bench/bench_gamestart" --benchmark_filter='BM_Replay' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/^replay_ms/ { print $2 }')

# Columns of a round: empty ms, KiB, cpu ms; game ms, KiB, cpu ms; large list ms, KiB, cpu ms.
awk -v rm="$replay_ms" '
function median(values, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
            t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
        }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
function column(c,    i, v) { for (i = 1; i <= NR; i++) v[i] = row[i, c]; return median(v, NR) }
function paired(a, b,    i, v) { for (i = 1; i <= NR; i++) v[i] = row[i, a] / row[i, b]; return median(v, NR) }
function line(label, unit, scale, a, b) {
    printf "%-48s %7.1f %-3s %7.1f %-3s %6.2f %6.2f\n", label, column(a) / scale, unit, column(b) / scale, unit,
        column(a) / column(b), paired(a, b)
}
{ for (c = 1; c <= NF; c++) row[NR, c] = $c }
END {
    printf "\n%d rounds counted; medians, the ratio of the medians and the median of the ratios within a round\n", NR
    printf "%-48s %11s %11s %6s %6s\n", "", "game", "yardstick", "ratio", "paired"
    line("1. start to window mapped (vs empty window)", "ms", 1, 4, 1)
    line("   processor time until mapped (vs empty window)", "ms", 1, 6, 3)
    line("2. peak memory (vs empty window)", "MiB", 1024, 5, 2)
    line("   peak memory, 1,000,000 words (vs shipped)", "MiB", 1024, 8, 5)
    line("   start to mapped, 1,000,000 words (vs shipped)", "ms", 1, 7, 4)
    line("   processor time, 1,000,000 words (vs shipped)", "ms", 1, 9, 6)
    printf "%-48s %+7.2f MiB\n", "3. peak memory, 1,000,000 words minus shipped", (column(8) - column(5)) / 1024
    if (rm != "")
        printf "%-48s %7.1f ms  %7.1f ms  %6.2f\n", "4. replay (vs the cold start of 1.)", rm, column(4), rm / column(4)
}' "$work/rounds.txt"

# Instructions until the map: the process that ran the most is the program itself (Qt forks a
# helper at start that valgrind follows until it execs).
count_instructions() {
    local name=$1 folder=$2
    shift 2
    (cd "$folder" && "$build/bench/mapwatch" -s 0 -t 300000 valgrind --tool=callgrind \
        --callgrind-out-file="$work/$name.%p.callgrind" "$@" >/dev/null 2>&1) || return 1
    awk '/^summary:/ { print $2 }' "$work/$name".*.callgrind | sort -n | tail -n1
}
if $instructions; then
    command -v valgrind >/dev/null || { echo "valgrind is needed for -i" >&2; exit 1; }
    empty_ir=$(count_instructions empty "$work/shipped" "$build/bench/emptywindow")
    game_ir=$(count_instructions game "$work/shipped" "$build/tobrelo")
    large_ir=$(count_instructions large "$work/large" "$build/tobrelo")
    awk -v e="$empty_ir" -v g="$game_ir" -v l="$large_ir" 'BEGIN {
        printf "\ninstructions until the window is mapped (callgrind)\n"
        printf "%-48s %9.1f M  %9.1f M  %6.3f\n", "   game (vs empty window)", g / 1e6, e / 1e6, g / e
        printf "%-48s %9.1f M  %9.1f M  %6.3f\n", "   game, 1,000,000 words (vs shipped)", l / 1e6, g / 1e6, l / g
    }'
fi
