// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filechannels.h"
#include "module1.h"
#include "randomsource.h"

#include <functional>

class GameHost;

// Everything a run of the program keeps across its games.
struct Session
{
    explicit Session(GameHost &gameHost) : host(gameHost) {}

    GameHost &host;
    Module1 module1;
    FileChannels channels;
    std::function<float()> timeOfDay = RandomSource::timeOfDay;
};
