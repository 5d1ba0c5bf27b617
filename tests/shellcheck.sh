#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every shell script of the source tree with shellcheck, at every severity down to
# style: a finding fails. A script is a file whose name ends in .sh or whose first line names
# sh or bash; the build folders inside the tree (build*/) and .git are left out. Where a
# finding is wrong, the script carries a "# shellcheck disable=SC..." comment with the reason.
# Usage: tests/shellcheck.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
command -v shellcheck >/dev/null \
    || { echo "shellcheck-test: shellcheck is not installed: run scripts/install-deps.sh --test"; exit 1; }

scripts=()
while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -Eq '^#!(/usr)?/bin/(env +)?(ba)?sh( |$)'; then
        scripts+=("$file")
    fi
done < <(find . -type d \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune -o -type f -print0 | sort -z)
[ ${#scripts[@]} -gt 0 ] || { echo "shellcheck-test: no shell script found in $PWD"; exit 1; }

echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p') on ${#scripts[@]} scripts"
if shellcheck --external-sources --severity=style --format=gcc "${scripts[@]}"; then
    echo "shellcheck-test: no findings"
else
    echo "shellcheck-test: FAIL: the findings above"
    exit 1
fi
