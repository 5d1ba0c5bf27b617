#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tobrelo and its word list checker, and starts the game in build-play/game/, a folder
# that holds the word list and the sound cues. They are copied there from data/ only when
# missing: that folder is the player's, and an edited word list stays as it was edited (delete
# a file there to have the shipped one back).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-play --parallel "$(nproc)" --target tobrelo tobrelo-words
mkdir -p build-play/game
for file in engwoord.dat applaus.wav af.wav einde.wav; do
    [ -e "build-play/game/$file" ] || cp "data/$file" build-play/game/
done
echo "The word list the game reads: build-play/game/engwoord.dat; check it after an edit with"
echo "    build-play/tools/tobrelo-words build-play/game/engwoord.dat"
cd build-play/game
exec ../tobrelo
