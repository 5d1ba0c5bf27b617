// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QIODevice;
struct Word;

// One thing about a word list that a player would meet in the game, at the item where it is.
struct WordListProblem
{
    // The count is item 1, word n is item n + 1. Item 0 is no item: its text counts the
    // problems of one kind that were not reported one by one ("12,345 more empty items").
    qint64 item = 0;
    QString text;
};

struct WordListCheck
{
    qint64 count = 0;       // what the list's first item says
    qint64 wordsFound = 0;  // the words after it, up to the end of the file
    qint64 problems = 0;    // how many were found, reported one by one or not
};

// How many problems of one kind are reported one by one. Of the rest of a kind, after the last
// word, only their number, so that a list of a million empty items gives a screenful, not a
// million lines.
inline constexpr qint64 MostReportedOfAKind = 20;

// What keeps a word from being won: every reason, in words a player understands. Empty when
// the letter buttons can uncover the whole word and the game can hold it. Of a word that was
// not kept whole, the characters that were kept are looked at, and its whole length.
QStringList wordProblems(const Word &word);

// A number of words as the checker's messages say it: "1 word", "3 words".
QString wordCount(qint64 n);

// Reads a list item by item with the game's own reader and hands each problem to `report` as
// soon as it is found, so that nothing of the list is held: the problems of the count against
// the words found come last, after the numbers of problems not reported one by one. Throws the reader's GameError when the list has no usable count or
// the device cannot be read.
WordListCheck checkWordList(QIODevice &device, const QString &fileName,
                            const std::function<void(const WordListProblem &)> &report);
