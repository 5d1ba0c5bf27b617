#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes packaging/tobrelo.ico, the icon of the Windows program file, from the 32 × 32 XPM icon.
# Run it after changing ui/pictures/tobrelo.xpm, and commit the result: the Windows build reads
# the .ico from here. Usage: packaging/make-ico.sh [BUILD_FOLDER]   (default build-pkg)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-pkg}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" --target iconconvert >/dev/null
"$build/packaging/iconconvert" ui/pictures/tobrelo.xpm packaging/tobrelo.ico
echo "wrote packaging/tobrelo.ico"
