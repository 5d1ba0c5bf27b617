// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gallows.h"

#include "gameerror.h"
#include "module1.h"

#include <QCoreApplication>

#include <algorithm>

const GallowsStage &wrongLetter(Module1 &state)
{
    state.raiseWrongCount();
    const auto stage = std::find_if(GallowsStages.begin(), GallowsStages.end(),
                                    [&](const GallowsStage &s) { return s.wrongCount == state.WrongCount; });
    if (stage == GallowsStages.end())
        throw GameError(QCoreApplication::translate("Gallows", "There is no gallows stage %1.").arg(state.WrongCount));
    return *stage;
}
