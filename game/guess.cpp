#include "guess.h"

#include "characters.h"
#include "gallows.h"
#include "gameerror.h"
#include "module1.h"

#include <algorithm>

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

const GallowsStage &wrongLetter(Module1 &state)
{
    state.raiseWrongCount();
    const auto stage = std::find_if(GallowsStages.begin(), GallowsStages.end(),
                                    [&](const GallowsStage &s) { return s.wrongCount == state.WrongCount; });
    if (stage == GallowsStages.end())
        throw GameError(QStringLiteral("There is no gallows stage %1.").arg(state.WrongCount));
    return *stage;
}
