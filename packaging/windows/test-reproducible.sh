#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Windows zip and installer are reproducible: builds them in build-windows/ with
# packaging/windows/build.sh (only what changed), builds them again from a copy of the last
# commit in another folder, with the same Qt cache, and compares the two pairs byte for byte.
# Where the zips differ, the two listings and the first differing members show how; where the
# installers differ, diffoscope shows how if it is installed.
set -euo pipefail
cd "$(dirname "$0")/../.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
        echo "test-reproducible: the tree has uncommitted changes; commit them first (the second build is made from the last commit)"
        exit 1
    fi
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi
packaging/windows/build.sh --has-qt-cache \
    || { echo "test-reproducible: no Qt for Windows is cached; run packaging/windows/build.sh first"; exit 1; }

# The first zip is brought up to the last commit (a rebuild of what changed, and the commit's
# date in every entry), so that a zip left from an earlier commit is not compared.
packaging/windows/build.sh >/dev/null
first=$(ls build-windows/tobrelo-*-win64.zip)
first_setup=$(ls build-windows/tobrelo-*-win64-setup.exe)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
packaging/copy-source.sh "$work/source"
"$work/source/packaging/windows/build.sh" >"$work/second-build.log" 2>&1 \
    || { tail -n 30 "$work/second-build.log"; echo "FAIL: the second build failed"; exit 1; }
second=$(ls "$work"/source/build-windows/tobrelo-*-win64.zip)
second_setup=$(ls "$work"/source/build-windows/tobrelo-*-win64-setup.exe)

describe() { echo "$(stat -c %s "$1") bytes, sha256 $(sha256sum "$1" | cut -c1-16)…"; }
status=0
for pair in "$first:$second" "$first_setup:$second_setup"; do
    one=${pair%%:*} other=${pair#*:}
    echo "first:  $one ($(describe "$one"))"
    echo "second: $(basename "$other") in another folder ($(describe "$other"))"
done
if cmp "$first" "$second"; then
    echo "test-reproducible: the two zips are identical"
else
    echo "FAIL: the two zips differ"
    diff <(unzip -Z -l "$first" | tail -n +2) <(unzip -Z -l "$second" | tail -n +2) || true
    mkdir "$work/a" "$work/b"
    unzip -q "$first" -d "$work/a"
    unzip -q "$second" -d "$work/b"
    diff -rq "$work/a" "$work/b" | head -n 20 || true
    status=1
fi
# The installer keeps each file's date (build.sh's cpack dates the staged files
# SOURCE_DATE_EPOCH) and its header keeps the date of NSIS's own stub, the same in every build.
if cmp "$first_setup" "$second_setup"; then
    echo "test-reproducible: the two installers are identical"
else
    echo "FAIL: the two installers differ"
    if command -v diffoscope >/dev/null; then
        diffoscope --text - "$first_setup" "$second_setup" | head -n 80 || true
    fi
    status=1
fi
[ "$status" -eq 0 ] && echo "test-reproducible: passed"
exit "$status"
