#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, playing and testing Tobrelo need, when they
# are missing: to build and play with no option, to build the Debian package with --package,
# to run the tests with --test; with --only, the packages named after it and no others (the
# Windows build's list, packaging/windows/build.sh). Uses sudo only when not run as root.
#
#   scripts/install-deps.sh [--package | --test | --only PACKAGE...]
set -euo pipefail

case "${1:-}" in
    '' | --package | --test | --only) ;;
    *) echo "usage: $0 [--package | --test | --only PACKAGE...]" >&2; exit 2 ;;
esac

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev libpulse-dev libqt6svg6 qt6-qpa-plugins libgl-dev libxcb1-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation fonts-comic-neue
    ca-certificates
)
# The Debian package's recipe (packaging/build-deb.sh) needs dpkg's build tools; CPack finds
# the programs among the files with file.
if [ "${1:-}" = "--package" ] || [ "${1:-}" = "--test" ]; then
    packages+=(dpkg-dev file)
fi
if [ "${1:-}" = "--test" ]; then
    packages+=(xvfb xauth xdotool imagemagick openbox sox pulseaudio pulseaudio-utils fuse3 python3-fusepy
               clang libclang-rt-14-dev
               desktop-file-utils appstream dpkg-dev file x11-utils
               reuse lintian devscripts man-db groff-base
               weston qt6-wayland
               at-spi2-core dbus-daemon python3-pyatspi
               shellcheck python3 ninja-build)
fi
if [ "${1:-}" = "--only" ]; then
    shift
    packages=("$@")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null \
        || { echo "install-deps: these Debian packages are missing: ${missing[*]}; run this as root, or install sudo"; exit 1; }
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
# Another install running (the Windows build's, say) is waited for, not failed on.
wait_for_lock=(-o DPkg::Lock::Timeout=900)
"${as_root[@]}" apt-get "${wait_for_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
