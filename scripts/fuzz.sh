#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the word list fuzzer (fuzz/) with clang in build-fuzz/ and runs it for SECONDS
# (default 60). Fails on any crash, sanitizer report, leak, input slower than 5 seconds, or an
# allocation far beyond the size of the file: inputs are at most 64 KiB, one allocation may
# take at most 8 MiB and the whole process at most 1 GiB (about 100 MiB is normal under ASan).
# Inputs that begin with the byte 254 are read as a 9 MiB stream (fuzz/fuzz_wordlist.cpp),
# more than one allocation may take: an item held whole would fail.
# New inputs go to build-fuzz/corpus/, a failing one to build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

scripts/install-deps.sh --test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOBRELO_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --parallel 2 --target fuzz_wordlist

mkdir -p build-fuzz/corpus build-fuzz/artifacts
rm -f build-fuzz/artifacts/*
status=0
ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
    build-fuzz/fuzz/fuzz_wordlist \
        -max_total_time="$seconds" -timeout=5 -max_len=65536 \
        -malloc_limit_mb=8 -rss_limit_mb=1024 \
        -dict=fuzz/wordlist.dict -artifact_prefix=build-fuzz/artifacts/ \
        -print_final_stats=1 -print_pcs=0 \
        build-fuzz/corpus fuzz/corpus 2>build-fuzz/fuzz.log || status=$?

grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::|Done |==[0-9]+==|SUMMARY|.*runtime error)' build-fuzz/fuzz.log | tail -n 20 || true
artifacts=$(find build-fuzz/artifacts -type f | wc -l)
echo "fuzz: corpus $(find build-fuzz/corpus -type f | wc -l) inputs, exit status $status, $artifacts failing input(s)"
if [ "$status" -ne 0 ] || [ "$artifacts" -ne 0 ]; then
    echo "fuzz: FAILED; the log is build-fuzz/fuzz.log" >&2
    tail -n 60 build-fuzz/fuzz.log >&2
    exit 1
fi
