#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tobrelo and starts it in a folder that holds the word list and the sound cues.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-play --parallel "$(nproc)" --target tobrelo
mkdir -p build-play/game
cp data/engwoord.dat data/applaus.wav data/af.wav data/einde.wav build-play/game/
cd build-play/game
exec ../tobrelo
