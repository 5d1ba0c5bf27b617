// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// A word's characters are its code points: an emoji or a letter outside the first plane is one
// character, as a player counts it, though a QString holds it in two halves.

qsizetype characterCount(QStringView text);

// Where the character that starts at `at` ends: one past it, two for a surrogate pair.
qsizetype nextCharacter(QStringView text, qsizetype at);

// Each character of the text as a text of its own.
QStringList characters(QStringView text);

// The first `count` characters of the text, never half of one.
QString firstCharacters(QStringView text, qsizetype count);
