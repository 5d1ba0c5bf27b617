#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with packaging/build-deb.sh (hardened, reproducible), checks it with
# lintian (any error, warning or hardening tag fails, pedantic tags included), installs it with
# dpkg, checks both installed programs with hardening-check, the installed desktop entry,
# metainfo and manual pages, starts the installed game the way the launcher does (its Exec in
# its Path folder) on a private Xvfb display and waits for the game window, then removes the
# package again. The window only opens once a word has been drawn from the installed list;
# without a usable list the game prints "tobrelo: ..." and shows an error box instead, which is
# checked too. Needs root (or sudo) for dpkg. Usage: packaging/test-install.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-pkg/deb}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
for tool in Xvfb xdotool xprop desktop-file-validate appstreamcli dpkg-buildflags dpkg-shlibdeps file lintian man hardening-check; do
    command -v "$tool" >/dev/null || { echo "test-install: $tool is missing (scripts/install-deps.sh --test)"; exit 1; }
done
if dpkg-query -W -f='${Status}' tobrelo 2>/dev/null | grep -q 'install ok installed'; then
    echo "test-install: a tobrelo package is already installed; remove it first, it would be replaced"
    exit 1
fi

echo "== building the package in $build"
package=$(packaging/build-deb.sh "$build" | tail -n 1)
dpkg-deb --field "$package" Package Version Depends
# The application id the build was configured with names the launcher, metainfo and icons.
app_id=$(sed -n 's/^TOBRELO_APP_ID:STRING=//p' "$build/CMakeCache.txt")

echo "== lintian --pedantic $package"
lintian --display-info --pedantic --fail-on error,warning "$package" 2> >(grep -v 'running with root privileges' >&2) \
    | tee "$build/lintian.txt" || { echo "FAIL: lintian reports errors or warnings"; exit 1; }
if grep -q 'hardening-' "$build/lintian.txt"; then
    echo "FAIL: lintian finds programs built without hardening"
    exit 1
fi

# shellcheck source=../scripts/lib/servers.sh
. scripts/lib/servers.sh
work=$(mktemp -d)
at_exit rm -rf "$work"
remove_package() {
    echo "== removing the package"
    "${as_root[@]}" dpkg --purge tobrelo >/dev/null
}

echo "== installing $package"
at_exit remove_package
if ! "${as_root[@]}" dpkg -i "$package"; then
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 install -f -y -qq --no-install-recommends
fi
dpkg-query -W -f='${Status}\n' tobrelo | grep -q 'install ok installed'

desktop=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
echo "== validating $desktop and $metainfo"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
for page in tobrelo tobrelo-words; do
    # man looks the page up as a player would; warnings from the formatter fail the check.
    text=$(MANWIDTH=80 man --warnings 6 "$page" 2>"$work/man.err")
    [ ! -s "$work/man.err" ] || { echo "FAIL: man 6 $page warns:"; cat "$work/man.err"; exit 1; }
    if ! grep -q "^NAME" <<<"$text" || ! grep -Eq "^ +$page +- " <<<"$text"; then
        echo "FAIL: man 6 $page has no NAME section for $page"
        exit 1
    fi
    echo "man 6 $page: $(grep -A1 '^NAME' <<<"$text" | tail -n 1 | sed 's/^ *//')"
done
# Control flow protection is not asked for: Debian 12's dpkg-buildflags has no such feature, and
# a program can only be marked for it when every object it is linked from is, which Debian 12's
# C library start files (crt1.o) are not.
echo "== hardening-check on the installed programs"
hardening-check --nocfprotection /usr/games/tobrelo /usr/games/tobrelo-words \
    || { echo "FAIL: hardening-check finds a program built without hardening"; exit 1; }
for icon in /usr/share/icons/hicolor/32x32/apps/$app_id.png /usr/share/icons/hicolor/scalable/apps/$app_id.svg; do
    [ -s "$icon" ] || { echo "test-install: $icon is missing"; exit 1; }
done

# The launcher's command and folder, as a desktop would read them (no field codes are used).
entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
exec_line=$(entry Exec)
folder=$(entry Path)
echo "launcher: Exec=$exec_line Path=$folder"
[ -f "$folder/engwoord.dat" ] || { echo "test-install: no engwoord.dat in the launcher's folder $folder"; exit 1; }

start_xvfb -s 1024x768x24 || exit 1
display=$DISPLAY
game_pid=
stop_game() {
    stop_process "$game_pid"
    game_pid=
}
at_exit stop_game
unset QT_QPA_PLATFORM

# Starts the installed game in `folder` and waits for a window named Tobrelo: the game window,
# or the title of the error box when the game cannot start. Leaves its standard error in `log`.
start_game() {
    local dir=$1 log=$2
    (cd "$dir" && exec $exec_line) 2>"$log" &
    game_pid=$!
    timeout 30 xdotool search --sync --onlyvisible --name '^Tobrelo$' >"$work/window" 2>/dev/null || true
}

echo "== the installed game, started by its launcher on $display"
start_game "$folder" "$work/game.err"
window=$(head -n 1 "$work/window")
[ -n "$window" ] || { echo "FAIL: no window named Tobrelo"; cat "$work/game.err"; exit 1; }
kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game ended"; cat "$work/game.err"; exit 1; }
xdotool getwindowgeometry "$window"
# Desktops match the window to its launcher by WM_CLASS and show the icon the window carries.
wm_class=$(entry StartupWMClass)
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$" \
    || { echo "FAIL: window class is not StartupWMClass=$wm_class"; xprop -id "$window" WM_CLASS; exit 1; }
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || { echo "FAIL: the window has no 32 x 32 icon"; exit 1; }
echo "window class $wm_class, 32 x 32 icon"
if grep -q '^tobrelo:' "$work/game.err"; then
    echo "FAIL: the game reported an error:"
    grep '^tobrelo:' "$work/game.err"
    exit 1
fi
if [ -s "$work/game.err" ]; then
    echo "(the game's other messages on standard error:)"
    cat "$work/game.err"
fi
stop_game
echo "ok: the game window opened with a word from $folder/engwoord.dat"

# The check above must be able to fail: in a folder without a word list the same launch ends
# in the error box and a "tobrelo:" line.
echo "== the same command in an empty folder"
mkdir "$work/empty"
start_game "$work/empty" "$work/empty.err"
grep '^tobrelo:' "$work/empty.err" || { echo "FAIL: no error without a word list"; exit 1; }
stop_game
echo "ok: without a word list the game reports it"

echo "== tobrelo-words on the installed list"
"$(dirname "$exec_line")/tobrelo-words" "$folder/engwoord.dat"
"$(dirname "$exec_line")/tobrelo-words" --version
echo "test-install: passed"
