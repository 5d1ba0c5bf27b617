#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tobrelo with its tests and runs the whole suite, two tests at a time (the sound tests
# each have a server of their own). Extra arguments go to ctest, after that: -j1 runs one at a
# time.
# A compiler warning fails the build here (TOBRELO_WERROR), so that none creeps in.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTOBRELO_WERROR=ON
cmake --build build --parallel "$(nproc)"
cd build
ctest --output-on-failure --timeout 600 --parallel 2 "$@"
