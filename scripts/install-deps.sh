#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, playing and testing Tobrelo need, when they
# are missing. Uses sudo only when not run as root.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev libpulse-dev libqt6svg6 qt6-qpa-plugins libgl-dev
    fonts-liberation fonts-comic-neue
    ca-certificates
)
if [ "${1:-}" = "--test" ]; then
    packages+=(xvfb xauth xdotool imagemagick openbox sox pulseaudio pulseaudio-utils
               clang libclang-rt-14-dev
               desktop-file-utils appstream dpkg-dev file x11-utils
               reuse lintian man-db groff-base)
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
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
