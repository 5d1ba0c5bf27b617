#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cuts a release from the last commit into one folder (default build-release/VERSION, the
# version set in the top CMakeLists.txt):
#   tobrelo-VERSION.tar.gz              the source, as git archive makes it, with the commit's
#                                       date in packaging/source-date (.gitattributes)
#   tobrelo_VERSION_amd64.deb           the Debian package, built from that tarball
#                                       (packaging/build-deb.sh)
#   tobrelo-VERSION-win64.zip and       the Windows packages, built from that tarball
#   tobrelo-VERSION-win64-setup.exe     (packaging/windows/build.sh), where Qt for Windows is
#                                       cached on this machine
#   SHA256SUMS                          the checksums of all of them
# Everything is built from the tarball and dated by the last commit, so two runs from one
# commit give the same files: compare their SHA256SUMS. docs/releasing.md is the checklist.
# Usage: packaging/release.sh [FOLDER]
set -euo pipefail
export LC_ALL=C  # one order for the file lists, whatever the caller's locale
cd "$(dirname "$0")/.."
say() { printf 'release: %s\n' "$*" >&2; }
die() { say "$*"; exit 1; }

git rev-parse --is-inside-work-tree >/dev/null 2>&1 || die "a release is made from a commit: run this in a git checkout"
[ -z "$(git status --porcelain --untracked-files=no)" ] \
    || die "the tree has uncommitted changes; commit them first (the release is made from the last commit)"

# The release's data, from the one place that sets it.
version=$(sed -n 's/^set(release_version \([0-9.]*\))$/\1/p' CMakeLists.txt)
date=$(sed -n 's/^set(release_date \([0-9-]*\))$/\1/p' CMakeLists.txt)
{ [ -n "$version" ] && [ -n "$date" ]; } || die "the top CMakeLists.txt sets no release_version or release_date"
grep -qxF "## $version ($date)" CHANGELOG.md \
    || die "CHANGELOG.md has no entry headed \"## $version ($date)\": write it first"

out=${1:-build-release/$version}
mkdir -p "$out"
out=$(realpath "$out")
rm -f "$out"/tobrelo-* "$out"/tobrelo_* "$out/SHA256SUMS"
# Every date in every file: the commit's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
say "Tobrelo $version of $date, from commit $(git rev-parse --short HEAD) ($(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T UTC')), into $out"

# gzip -n writes neither the name nor a time into the tarball's header.
tarball=$out/tobrelo-$version.tar.gz
git archive --format=tar --prefix="tobrelo-$version/" HEAD | gzip -9n >"$tarball"
say "the source tarball: $(basename "$tarball")"

# The packages are built from what the tarball holds, in a folder of its own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$tarball" -C "$work"
source=$work/tobrelo-$version
[ "$(cat "$source/packaging/source-date")" = "$SOURCE_DATE_EPOCH" ] \
    || die "the tarball's packaging/source-date does not hold the commit's date (is .gitattributes' export-subst lost?)"

say "the Debian package (packaging/build-deb.sh)"
deb=$("$source/packaging/build-deb.sh" "$source/build-deb" | tail -n 1)
cp "$deb" "$out/"

if "$source/packaging/windows/build.sh" --has-qt-cache; then
    say "the Windows zip and installer (packaging/windows/build.sh)"
    "$source/packaging/windows/build.sh" >&2
    cp "$source/build-windows/tobrelo-$version-win64.zip" "$source/build-windows/tobrelo-$version-win64-setup.exe" "$out/"
else
    say "no Windows zip or installer: Qt for Windows is not cached on this machine (packaging/windows/build.sh builds it once, in about an hour)"
fi

(cd "$out" && sha256sum tobrelo-* tobrelo_* >SHA256SUMS)
say "done:"
(cd "$out" && for file in tobrelo-* tobrelo_*; do printf '  %10d bytes  %s\n' "$(stat -c %s "$file")" "$file"; done) >&2
cat "$out/SHA256SUMS"
