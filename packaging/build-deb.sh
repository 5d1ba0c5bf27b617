#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package the way Debian builds its own: with dpkg-buildflags' hardening flags
# (all of them: stack protector, _FORTIFY_SOURCE, read-only relocations with immediate binding)
# and reproducibly, so that two builds of one source give the same package bit for bit.
# Usage: packaging/build-deb.sh [BUILD_FOLDER]   (default build-pkg/deb)
# Prints the package's path as its last line. Honours DEB_BUILD_MAINT_OPTIONS and
# SOURCE_DATE_EPOCH when they are set.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=${1:-build-pkg/deb}

scripts/install-deps.sh --package >&2

# Every file in the package carries this date: the date of the last commit; in a tarball made
# by git archive, the same date, which git wrote into packaging/source-date; otherwise noon
# (UTC) of the release date set in the top CMakeLists.txt, as the changelog gives it.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct)
    elif grep -Eqx '[0-9]+' packaging/source-date; then
        SOURCE_DATE_EPOCH=$(cat packaging/source-date)
    else
        SOURCE_DATE_EPOCH=$(date -u -d "$(sed -n 's/^set(release_date \([0-9-]*\))$/\1/p' CMakeLists.txt) 12:00" +%s)
    fi
fi
export SOURCE_DATE_EPOCH

# CMake reads CXXFLAGS and LDFLAGS but not CPPFLAGS, where dpkg-buildflags puts
# -D_FORTIFY_SOURCE=2: it goes in front of the compiler flags, as debhelper does for CMake.
# The flags are asked for in the source folder, so that -ffile-prefix-map maps it away.
export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
# A build folder inside the source folder is mapped away with it; one elsewhere on its own.
build_path=$(realpath -m "$build")
case "$build_path/" in
    "$source_dir"/*) ;;
    *) cxxflags+=" -ffile-prefix-map=$build_path=build" ;;
esac
ldflags=$(dpkg-buildflags --get LDFLAGS)

echo "build-deb: building in $build (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, $(date -u -d "@$SOURCE_DATE_EPOCH" +%F))" >&2
mkdir -p "$build"
log=$(realpath "$build")/build-deb.log
: >"$log"
# Runs a step with its output in the log; a step that fails shows the log's end and says which.
step() {
    "$@" >>"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "build-deb: failed: $* (the whole output is in $log)" >&2
        exit 1
    }
}
# Build type None: the optimisation and debugging flags are dpkg-buildflags' alone.
step cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags"
step cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/tobrelo_*.deb
(cd "$build" && step cpack -G DEB)
ls "$build"/tobrelo_*.deb
