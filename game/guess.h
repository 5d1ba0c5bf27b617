// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Module1;

struct Evaluation
{
    QString weerg;        // the masked word, rebuilt
    bool matched = false; // the letter uncovered at least one position
    bool won = false;     // the rebuilt masked word equals the secret word
};

// Evaluates one letter guess against the secret word `raad`: uncovers every position that
// holds the letter and rebuilds the masked word position by position. The win is decided on
// the masked word as it is built, so a word that can never be uncovered is never won.
Evaluation evaluateGuess(Module1 &state, const QString &raad, const QString &letter);
