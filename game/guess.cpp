// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guess.h"

#include "gameerror.h"
#include "module1.h"

Evaluation evaluateGuess(Module1 &state, const QString &raad, const QString &letter)
{
    Evaluation result;
    const int length = int(raad.size());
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

void startWord(Module1 &state, const QString &raad)
{
    if (raad.size() > TextCells::Last)
        throw GameError(QStringLiteral("The word \"%1\" chosen from the word list has %2 "
                                       "characters; a word may have at most %3.")
                            .arg(forMessage(raad))
                            .arg(raad.size())
                            .arg(TextCells::Last));
    const int length = int(raad.size());
    for (int i = 1; i <= length; ++i) {
        state.Letters(i) = raad.mid(i - 1, 1);
        state.Shown(i) = QStringLiteral(".");
    }
}
