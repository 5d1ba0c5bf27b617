#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file of the source tree names its copyright holders and licence (REUSE),
# and only the source tree: never the build folders that live inside it.
# In a git checkout reuse asks git, which leaves out what .gitignore names. Elsewhere (a
# tarball made by git archive, a machine without git) reuse would lint every file it finds,
# build folders too; so the source files alone, found by the same .gitignore, are copied to a
# temporary folder and the copy is linted.
# Usage: tests/reuse-lint.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
command -v reuse >/dev/null || { echo "reuse-lint: reuse is not installed: run scripts/install-deps.sh --test"; exit 1; }

if command -v git >/dev/null && [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
    echo "reuse-lint: linting the git checkout $PWD"
    exec reuse --root . lint
fi

# The patterns of .gitignore, as find's conditions: a trailing / matches folders only; a /
# at the start or in the middle anchors the pattern at the top, otherwise it matches a name
# at any depth.
ignored=(-path ./.git)
while IFS= read -r pattern || [ -n "$pattern" ]; do
    case $pattern in
        '' | '#'*) continue ;;
        '!'*) echo "reuse-lint: .gitignore's pattern $pattern (an exception) is not understood here"; exit 1 ;;
    esac
    condition=()
    if [[ $pattern == */ ]]; then
        condition+=(-type d)
        pattern=${pattern%/}
    fi
    if [[ $pattern == */* ]]; then
        condition+=(-path "./${pattern#/}")
    else
        condition+=(-name "$pattern")
    fi
    ignored+=(-o \( "${condition[@]}" \))
done <.gitignore

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
find . \( "${ignored[@]}" \) -prune -o \( -type f -o -type l \) -print0 \
    | tar -c --null --no-recursion -T - | tar -x -C "$copy"
echo "reuse-lint: no git checkout; linting the $(find "$copy" -type f | wc -l) source files of $PWD"
reuse --root "$copy" lint
