// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// What a screen reader says of the game, where the screen shows pictures or dots.

// The masked word, letter by letter, an unfound letter as "blank":
// "Word, 6 letters: blank, a, blank, a, blank, a".
QString spokenWord(QStringView weerg);

// The gallows after `wrongCount` wrong letters: "Gallows: 3 of 10 pieces".
QString spokenGallows(int wrongCount);

// The outcome of a guess: "a: 3 in the word", "z: not in the word, 4 of 10 pieces".
QString spokenGuess(const QString &letter, int found, int wrongCount);
