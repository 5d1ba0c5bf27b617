#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Debian package is reproducible: builds it here (packaging/build-deb.sh, in
# BUILD_FOLDER, which may already hold a build), then again later from a copy of the same
# source in another folder (a git archive of the last commit, or a copy of the tree where there
# is no git), and compares the two packages byte for byte. Where they differ, diffoscope (when
# installed) or the two file lists show how.
# Usage: packaging/test-reproducible.sh [BUILD_FOLDER]   (default build-pkg/deb)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-pkg/deb}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1 && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "test-reproducible: the tree has uncommitted changes; commit them first (the second build is made from the last commit)"
    exit 1
fi

first=$(packaging/build-deb.sh "$build" | tail -n 1)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
packaging/copy-source.sh "$work/source"
second=$("$work/source/packaging/build-deb.sh" "$build" | tail -n 1)
second="$work/source/$second"

echo "first:  $first ($(stat -c %s "$first") bytes, sha256 $(sha256sum "$first" | cut -c1-16)…)"
echo "second: $second ($(stat -c %s "$second") bytes, sha256 $(sha256sum "$second" | cut -c1-16)…)"
if cmp "$first" "$second"; then
    echo "test-reproducible: passed, the two packages are identical"
    exit 0
fi
echo "FAIL: the two packages differ"
if command -v diffoscope >/dev/null; then
    diffoscope "$first" "$second" | head -n 200 || true
else
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") || true
    echo "(install diffoscope to see the differences inside the files)"
fi
exit 1
