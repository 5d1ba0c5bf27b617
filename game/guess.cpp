// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guess.h"

#include "characters.h"
#include "gameerror.h"
#include "module1.h"

Evaluation evaluateGuess(Module1 &state, const QString &raad, const QString &letter)
{
    Evaluation result;
    // Positions are characters: an emoji fills one, though it takes two halves of a QString.
    const int length = int(characterCount(raad));
    for (int i = 1; i <= length; ++i) {
        if (state.Letters(i) == letter) {
            state.Shown(i) = state.Letters(i);
            result.matched = true;
        }
    }
    for (int i = 1; i <= length; ++i) {
        result.weerg += state.Shown(i);
        if (result.weerg == raad) {
            result.won = true;
            break;
        }
    }
    return result;
}
