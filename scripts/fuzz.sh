#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers (fuzz/) with clang in build-fuzz/ and runs them for SECONDS in all
# (default 60), half each: the word list reader, and the cue reader (the RIFF/WAVE parser and
# its rendering); then the word list corpus once more through the reader's item-by-item pass,
# the one machines without SSE2 take. Fails on any crash, sanitizer report, leak, hang, or an
# allocation far beyond the size of the file: inputs are at most 64 KiB, one allocation may
# take at most 8 MiB and the whole process at most 1 GiB (about 100 MiB is normal under ASan).
# Inputs that begin with the byte 254 are read as a 9 MiB stream (fuzz/fuzz_wordlist.cpp),
# more than one allocation may take: an item held whole would fail.
# An input counts as hung after HANG_SECONDS (default 60). The slowest input takes well under
# a second, but a machine busy with builds can stall a process for seconds, and that alone must
# not fail the run; inputs slower than 2 seconds are listed ("Slowest unit") and kept as
# build-fuzz/artifacts/*-slow-unit-*, without failing.
# New inputs go to build-fuzz/corpus/ and build-fuzz/wav-corpus/, a failing one to
# build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
wordlist_seconds=$(( (seconds + 1) / 2 ))
wav_seconds=$(( seconds / 2 > 0 ? seconds / 2 : 1 ))
hang_seconds="${HANG_SECONDS:-60}"

scripts/install-deps.sh --test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOBRELO_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --parallel 2 --target fuzz_wordlist fuzz_wavfile fuzz_wordlist_portable

mkdir -p build-fuzz/corpus build-fuzz/wav-corpus build-fuzz/artifacts
rm -f build-fuzz/artifacts/*
failed=0
# fuzz NAME SECONDS DICTIONARY CORPUS...: one fuzzer's run, its summary, and whether it failed.
# SECONDS 0 runs the corpus once and makes no new inputs.
fuzz() {
    local name=$1 time=$2 dict=$3 status=0 limit
    shift 3
    limit=(-max_total_time="$time")
    if [ "$time" -eq 0 ]; then
        limit=(-runs=0)
    fi
    ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
        "build-fuzz/fuzz/$name" \
            "${limit[@]}" -timeout="$hang_seconds" -report_slow_units=2 -max_len=65536 \
            -malloc_limit_mb=8 -rss_limit_mb=1024 \
            -dict="$dict" -artifact_prefix="build-fuzz/artifacts/$name-" \
            -print_final_stats=1 -print_pcs=0 \
            "$@" 2>"build-fuzz/$name.log" || status=$?
    grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::|Done |Slowest unit|==[0-9]+==|SUMMARY|.*runtime error)' "build-fuzz/$name.log" | tail -n 20 || true
    # A slow input is kept as slow-unit-*, to look at; it is no failure.
    local artifacts slow
    artifacts=$(find build-fuzz/artifacts -type f -name "$name-*" ! -name "$name-slow-unit-*" | wc -l)
    slow=$(find build-fuzz/artifacts -type f -name "$name-slow-unit-*" | wc -l)
    echo "$name: corpus $(find "$1" -type f | wc -l) inputs, exit status $status, $artifacts failing input(s), $slow slow input(s)"
    if [ "$status" -ne 0 ] || [ "$artifacts" -ne 0 ]; then
        echo "$name: FAILED; the log is build-fuzz/$name.log" >&2
        tail -n 60 "build-fuzz/$name.log" >&2
        failed=1
    fi
}

fuzz fuzz_wordlist "$wordlist_seconds" fuzz/wordlist.dict build-fuzz/corpus fuzz/corpus
fuzz fuzz_wavfile "$wav_seconds" fuzz/wav.dict build-fuzz/wav-corpus fuzz/wav-corpus
# The inputs found so far, through the item-by-item pass.
fuzz fuzz_wordlist_portable 0 fuzz/wordlist.dict build-fuzz/corpus fuzz/corpus
exit "$failed"
