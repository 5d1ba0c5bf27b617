#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole program and its tests with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the test suite there. Clean means every
# test passes and no sanitizer report appears anywhere in the tests' output. Leaks inside
# the platform's own libraries are suppressed by scripts/lsan.supp, each one with its reason.
# Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

scripts/install-deps.sh --test
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBRELO_SANITIZE=ON \
    -DBUILD_TESTING=ON >/dev/null
cmake --build build-asan --parallel 2

export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

cd build-asan
status=0
ctest --output-on-failure --timeout 900 "$@" || status=$?

# A report that did not end its test (one printed from a forked helper, say) still counts.
reports=$(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer' \
          Testing/Temporary/LastTest.log || true)
echo "sanitize: ctest exit status $status, $reports sanitizer report line(s)"
if [ "$reports" -ne 0 ]; then
    grep -nE -A30 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' Testing/Temporary/LastTest.log | head -n 200 >&2
    exit 1
fi
exit "$status"
