#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A packager or a fork that sets its own application id gets a working launcher: configures the
# source with another id in WORK_FOLDER, builds the icons, installs the launcher, the metadata
# and the icons (the "desktop" component), validates the desktop entry and the metainfo, and
# checks that every name and reference carries the new id and none the default one, the
# program's desktop file name included.
# Usage: tests/app-id.sh SOURCE_FOLDER WORK_FOLDER
set -euo pipefail
source_dir=$1
work=$2
app_id=org.example.OtherHangman
default_id=org.example.Tobrelo

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "app-id: $tool is missing (scripts/install-deps.sh --test)"; exit 1; }
done
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DTOBRELO_APP_ID="$app_id" >"$work.log" 2>&1 \
    || { cat "$work.log"; fail "cannot configure with TOBRELO_APP_ID=$app_id"; }
cmake --build "$work/build" --target tobrelo_icons >>"$work.log" 2>&1 || { cat "$work.log"; fail "cannot build the icons"; }
DESTDIR="$work/root" cmake --install "$work/build" --component desktop >/dev/null
rm -f "$work.log"

root=$work/root/usr/share
desktop=$root/applications/$app_id.desktop
metainfo=$root/metainfo/$app_id.metainfo.xml
echo "installed:"
(cd "$work/root" && find . -type f | sort)
[ -f "$desktop" ] || fail "no launcher $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

# The launcher's icon is found by name among the installed icons.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$app_id" ] || fail "the launcher asks for the icon $icon"
for size in 32x32/apps/$icon.png scalable/apps/$icon.svg; do
    [ -s "$root/icons/hicolor/$size" ] || fail "no icon $size"
done
# The metainfo names itself and its launcher by the id.
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's <id> is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo's <launchable> is not $app_id.desktop"
# The running program tells the desktop its desktop file name from the generated header.
grep -q "AppId\[\] = \"$app_id\"" "$work/build/base/maker.h" || fail "the program's desktop file name is not $app_id"
if grep -rl "$default_id" "$work/root" "$work/build/base/maker.h"; then
    fail "the files above still name $default_id"
fi
echo "app-id: passed, everything is named $app_id"
