#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's version, date and maker are set in one place, the top CMakeLists.txt, and a
# distribution may set its own with -D: configures the source in WORK_FOLDER under another
# version, date and maker and checks that every file that names them says the same (the
# generated maker.h that the game and the tests read, the metainfo's release, the Debian
# changelog's entry with its weekday, the manual pages, the Windows resource script and the
# package's version), for a table of dates whose weekday GNU date gives; then that a version
# or a date that cannot be is refused when CMake configures.
# Usage: tests/release-data.sh SOURCE_FOLDER WORK_FOLDER
set -euo pipefail
source_dir=$1
work=$2
build=$work/build
maker="Other Maker"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Whether FILE has a line that is exactly LINE.
has_line() { grep -qxF -- "$2" "$1" || fail "$1 has no line: $2 (it reads: $(grep -m1 -F -- "${3:-$2}" "$1" || echo nothing))"; }

rm -rf "$work"
mkdir -p "$work"
configure() { # VERSION DATE: configures the build folder, the log in $work/configure.log
    cmake -S "$source_dir" -B "$build" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
          -DTOBRELO_VERSION="$1" -DTOBRELO_RELEASE_DATE="$2" -DTOBRELO_MAKER="$maker" >"$work/configure.log" 2>&1
}

# version, date: a leap day, a century that is not a leap year, a Sunday early in January.
for case in 9.1.3:2028-02-29 10.0:2100-03-01 2.10:2027-01-03; do
    version=${case%%:*}
    date=${case#*:}
    echo "version $version, released $date by $maker"
    configure "$version" "$date" || { cat "$work/configure.log"; fail "cannot configure version $version of $date"; continue; }
    debian_date=$(LC_ALL=C date -u -R -d "${date}T12:00:00Z")
    IFS=. read -r major minor patch <<<"$version"
    has_line "$build/base/maker.h" "inline constexpr char ProductVersion[] = \"$version\";" ProductVersion
    has_line "$build/base/maker.h" "inline constexpr char MakerName[] = \"$maker\";" MakerName
    first_release=$(grep -m1 '<release ' "$build/packaging/org.example.Tobrelo.metainfo.xml" | sed 's/^ *//')
    [ "$first_release" = "<release version=\"$version\" date=\"$date\"/>" ] \
        || fail "the metainfo's newest release is $first_release"
    changelog=$build/packaging/changelog
    [ "$(head -n 1 "$changelog")" = "tobrelo ($version) unstable; urgency=medium" ] \
        || fail "the changelog's first entry is $(head -n 1 "$changelog")"
    trailer=$(grep -m1 '^ -- ' "$changelog")
    [ "$trailer" = " -- $maker <olvex@example.org>  $debian_date" ] \
        || fail "the changelog's first entry is signed \"$trailer\", not \"$debian_date\""
    for page in tobrelo.6 tobrelo-words.6; do
        grep -q "^\.TH [A-Z-]* 6 \"$date\" \"Tobrelo $version\" \"Games\"$" "$build/packaging/$page" \
            || fail "$page is headed $(grep -m1 '^\.TH' "$build/packaging/$page")"
    done
    rc=$build/packaging/tobrelo.rc
    has_line "$rc" "FILEVERSION $major,$minor,${patch:-0},0" FILEVERSION
    has_line "$rc" "PRODUCTVERSION $major,$minor,${patch:-0},0" PRODUCTVERSION
    has_line "$rc" "            VALUE \"ProductVersion\", \"$version\"" '"ProductVersion"'
    has_line "$rc" "            VALUE \"CompanyName\", \"$maker\"" '"CompanyName"'
    has_line "$build/CPackConfig.cmake" "set(CPACK_PACKAGE_VERSION \"$version\")" CPACK_PACKAGE_VERSION
done

# What cannot be a version or a date stops the configuration with a message that names it.
for case in "2.1-rc1:2026-12-16:TOBRELO_VERSION" "2.1:2027-02-29:TOBRELO_RELEASE_DATE" \
            "2.1:2026-13-01:TOBRELO_RELEASE_DATE" "2.1:16.12.2026:TOBRELO_RELEASE_DATE"; do
    IFS=: read -r version date setting <<<"$case"
    if configure "$version" "$date"; then
        fail "version $version of $date was taken"
    elif ! grep -q "$setting is \"" "$work/configure.log"; then
        cat "$work/configure.log"
        fail "version $version of $date was refused without naming $setting"
    else
        echo "refused: version $version of $date ($(grep -m1 -o "$setting is .*" "$work/configure.log"))"
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "release-data: passed"
