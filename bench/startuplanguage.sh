#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What speaking a translation costs the game's start, on a private Xvfb: the game started in
# English (LANG=C) and in LANGUAGE (default Dutch) in turns, RUNS rounds, each start measured by
# mapwatch (time from the fork to the window being mapped, processor time until then, peak
# resident memory). Prints the medians of both, and the median of the differences taken within
# each round (the two starts of a round are a second apart, so a busy machine weighs on both).
# With -i it also counts the instructions until the window is mapped under callgrind, which do
# not depend on the machine's load. Needs a build with -DTOBRELO_BENCH=ON (Release).
#
#   bench/startuplanguage.sh [-n RUNS] [-b BUILD_DIR] [-l LANGUAGE] [-i]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=20
build=$root/build-bench
language=nl_NL.UTF-8
instructions=false
while getopts "n:b:l:i" option; do
    case $option in
    n) runs=$OPTARG ;;
    b) build=$(cd "$OPTARG" && pwd) ;;
    l) language=$OPTARG ;;
    i) instructions=true ;;
    *) echo "usage: $0 [-n RUNS] [-b BUILD_DIR] [-l LANGUAGE] [-i]" >&2; exit 2 ;;
    esac
done
for program in tobrelo bench/mapwatch; do
    if [ ! -x "$build/$program" ]; then
        echo "$build/$program is missing: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTOBRELO_BENCH=ON && cmake --build build-bench" >&2
        exit 1
    fi
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed" >&2; exit 1; }

# shellcheck source=../scripts/lib/servers.sh
. "$root/scripts/lib/servers.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"

# A display of our own, kept when its last client leaves, so that the next start is not refused
# while it resets.
start_xvfb -k || exit 1
export QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER LANGUAGE LC_ALL LC_MESSAGES
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$root"/data/engwoord.dat "$root"/data/*.wav "$work/"

# One start in a language; prints "ms-to-map peak-KiB processor-ms-at-map", or fails.
measure() {
    (cd "$work" && LANG=$1 "$build/bench/mapwatch" -s 300 "$build/tobrelo") || { echo "a start in $1 failed" >&2; return 1; }
}

# One round: English and the translation, in an order that turns round from round to round.
round() {
    local english translated
    if [ $(($1 % 2)) -eq 0 ]; then
        english=$(measure C) && translated=$(measure "$language") || return 0
    else
        translated=$(measure "$language") && english=$(measure C) || return 0
    fi
    echo "$english $translated"
}

echo "Display $DISPLAY, $runs rounds, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), LANG=$language against LANG=C"
round 0 >/dev/null
round 1 >/dev/null
for i in $(seq "$runs"); do
    round "$i" >>"$work/rounds.txt"
done
[ -s "$work/rounds.txt" ] || { echo "no round completed" >&2; exit 1; }

# Columns of a round: English ms, KiB, cpu ms; translated ms, KiB, cpu ms.
awk '
function median(values, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
            t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
        }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
function column(c,    i, v) { for (i = 1; i <= NR; i++) v[i] = row[i, c]; return median(v, NR) }
function difference(a, b,    i, v) { for (i = 1; i <= NR; i++) v[i] = row[i, a] - row[i, b]; return median(v, NR) }
function line(label, unit, scale, a, b) {
    printf "%-40s %9.2f %-3s %9.2f %-3s %+8.2f %-3s %+8.2f %s\n", label, column(a) / scale, unit, column(b) / scale, unit,
        (column(a) - column(b)) / scale, unit, difference(a, b) / scale, unit
}
{ for (c = 1; c <= NF; c++) row[NR, c] = $c }
END {
    printf "\n%d rounds counted; medians, their difference, and the median of the differences within a round\n", NR
    printf "%-40s %13s %13s %12s %12s\n", "", "translated", "English", "difference", "paired"
    line("start to window mapped", "ms", 1, 4, 1)
    line("processor time until mapped", "ms", 1, 6, 3)
    line("peak memory", "MiB", 1024, 5, 2)
}' "$work/rounds.txt"

count_instructions() {
    local name=$1
    (cd "$work" && LANG=$2 "$build/bench/mapwatch" -s 0 -t 300000 valgrind --tool=callgrind \
        --callgrind-out-file="$work/$name.%p.callgrind" "$build/tobrelo" >/dev/null 2>&1) || return 1
    awk '/^summary:/ { print $2 }' "$work/$name".*.callgrind | sort -n | tail -n1
}
if $instructions; then
    command -v valgrind >/dev/null || { echo "valgrind is needed for -i" >&2; exit 1; }
    english_ir=$(count_instructions english C)
    translated_ir=$(count_instructions translated "$language")
    awk -v e="$english_ir" -v t="$translated_ir" 'BEGIN {
        printf "\ninstructions until the window is mapped (callgrind)\n"
        printf "%-40s %9.1f M  %9.1f M  %+8.2f M  %6.4f\n", "translated (vs English)", t / 1e6, e / 1e6, (t - e) / 1e6, t / e
    }'
fi
