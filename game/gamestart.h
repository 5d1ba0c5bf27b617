// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Module1;
struct Session;

// The game start's word choice: seeds the generator from the time of day, draws once and
// reads the word list. A word longer than the game state can hold fails here, with its real
// length, before any text field holds it.
QString chooseGameWord(Session &session);

// Fills the positions of a new secret word: its characters, and a dot for each.
void startWord(Module1 &state, const QString &raad);
