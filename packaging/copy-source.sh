#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source into FOLDER (made if missing) for a second, independent build: the last
# commit by git archive, or, where there is no git, the tree without what version control
# ignores.
# Usage: packaging/copy-source.sh FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
folder=$1
cd "$(dirname "$0")/.."
mkdir -p "$folder"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git archive --format=tar HEAD | tar -x -C "$folder"
else
    tar -c --exclude-vcs-ignores --exclude-vcs . | tar -x -C "$folder"
fi
