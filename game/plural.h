// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The number a translated text says through %n, which takes an int, for a count the program
// keeps in 64 bits. No list the game accepts holds more than 2^31 - 1 words; a larger count
// (items past the count of a list of gigabytes) is said as that largest number.
int countForText(qint64 n);
