// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomsource.h"

#include <QTime>

#include <bit>
#include <cstdint>

void RandomSource::seed(float seed)
{
    m_engine.seed(std::bit_cast<std::uint32_t>(seed));
}

float RandomSource::next()
{
    // 24 random bits are exactly what a float holds below 1, so the result never rounds up.
    return static_cast<float>(m_engine() >> 8) * 0x1p-24f;
}

float RandomSource::timeOfDay()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}
