#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package on a clean Debian 12 (a minimal debootstrap chroot, about 900 MB
# and two minutes with the download) and starts the game there from its launcher, on a private
# Xvfb display of this machine: proves the package's dependencies are complete. Needs root,
# debootstrap, and Debian's package archive. Not run by CI, for its size.
# Usage: packaging/test-clean-install.sh PACKAGE.deb
set -euo pipefail
package=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "test-clean-install: run as root"; exit 1; }
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

root=$(mktemp -d /tmp/tobrelo-clean.XXXXXX)
chmod 755 "$root"   # apt downloads as the _apt user
# shellcheck source=../scripts/lib/servers.sh
. "$(dirname "$0")/../scripts/lib/servers.sh"
remove_root() {
    for mount in "$root/tmp/.X11-unix" "$root/proc"; do
        if mountpoint -q "$mount"; then
            umount "$mount"
        fi
    done
    rm -rf --one-file-system "$root"
}
at_exit remove_root

echo "== a minimal Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 \
    || { tail -n 20 "$root.log"; exit 1; }
rm -f "$root.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
cp "$package" "$root/tmp/tobrelo.deb"

echo "== dpkg -i, then apt-get install -f for what it depends on"
chroot "$root" dpkg -i /tmp/tobrelo.deb >/dev/null 2>&1 || true
chroot "$root" apt-get update -qq
DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -f -y -qq --no-install-recommends >/dev/null
# shellcheck disable=SC2016  # dpkg-query's own fields, not the shell's
chroot "$root" dpkg-query -W -f='${Package} ${Version} ${Status}\n' tobrelo

start_xvfb -s 1024x768x24 || exit 1
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

echo "== the launcher's command in the launcher's folder, inside the clean system"
desktop=$(dpkg-deb --fsys-tarfile "$package" | tar -t | sed -n 's|^\./\(usr/share/applications/.*\.desktop\)$|/\1|p')
chroot "$root" env DISPLAY="$DISPLAY" sh -c \
    "cd \"\$(sed -n 's/^Path=//p' $desktop)\" && exec \$(sed -n 's/^Exec=//p' $desktop)" \
    2>"$root/game.err" &
at_exit stop_process "$!"
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tobrelo$' | head -n 1) || true
if [ -z "$window" ] || grep -q '^tobrelo:' "$root/game.err"; then
    echo "FAIL: no game window"
    cat "$root/game.err"
    exit 1
fi
xdotool getwindowgeometry "$window"
echo "test-clean-install: passed"
