// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

// The game's pseudo-random generator: seeded with a single-precision number, it yields
// values r with 0 <= r < 1.
class RandomSource
{
public:
    void seed(float seed);
    float next();

    // Seconds since midnight, fraction included, the seed of every game start.
    static float timeOfDay();

private:
    std::mt19937 m_engine;
};
