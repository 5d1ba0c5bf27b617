// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QIODevice;

// One thing about a word list that a player would meet in the game, at the item where it is.
struct WordListProblem
{
    qint64 item = 0; // the count is item 1, word n is item n + 1
    QString text;
};

struct WordListCheck
{
    qint64 count = 0;       // what the list's first item says
    qint64 wordsFound = 0;  // the words after it, up to the end of the file
    QList<WordListProblem> problems;
};

// What keeps a word from being won: every reason, in words a player understands. Empty when
// the letter buttons can uncover the whole word and the game can hold it.
QStringList wordProblems(const QString &word);

// Reads a list item by item with the game's own reader and collects every problem. Throws the
// reader's GameError when the list has no usable count or the device cannot be read.
WordListCheck checkWordList(QIODevice &device, const QString &fileName);
