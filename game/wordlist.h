// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class FileChannels;
class QIODevice;

// A word as the reader hands it over: the whole word, or, when it is longer than the reader
// keeps, its first characters and its real length.
struct Word
{
    QString text;
    qint64 length = 0;   // in characters (code points), however long the word is
    bool isWhole = true; // `text` is the whole word
};

// Reads a word list: a count N, then N words, as items separated by commas or line ends
// (CR LF, LF or a lone CR). Blanks before an item are dropped, and an item that begins with a
// double quote runs to the next one, commas and blanks included. Nothing after word N is read.
//
// The reader scans the file in large blocks and keeps only what it is asked for, and of that
// no more than a bound: the memory of a game start stays the same however long the list or
// its items are. Every item up to word N is still read, so a file with fewer words than its
// count fails.
class WordListReader
{
public:
    // The bytes of a word a game start keeps: every word the game can hold (15 characters of
    // up to 4 bytes each), and enough of a longer one to name it in a message.
    static constexpr qsizetype GameKeep = 4 * 41;

    WordListReader(QIODevice &device, QString fileName);
    ~WordListReader();

    // Item 1: a whole number from 1 to 2147483647. An item longer than any such number fails
    // as soon as it is that long.
    qint64 readCount();
    // Words 1 to count, returning word `keep` (1 <= keep <= count) as the writer meant it.
    // A kept word longer than `longest` characters is handed over as soon as its end is read,
    // with its real length: no game can use it, so nothing after it is read.
    Word readWords(qint64 count, qint64 keep, qint64 longest);
    // The next word, of which at most `keepBytes` bytes are kept, for tools that look at every
    // word of a list; false at the end of the file.
    bool readWord(Word &word, qsizetype keepBytes);

private:
    enum class Item { Read, TooLong, EndOfFile };
    struct ItemText;

    Item nextItem(ItemText *keep);
    qint64 passItems(qint64 n);
    bool skipByteOrderMark();
    void finishItem();
    bool fill();
    int peek();
    bool skipBlanksAndLineEnds();
    [[noreturn]] void failOnOpenQuote() const;
    [[noreturn]] void failToRead() const;

    QIODevice &m_device;
    QString m_fileName;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    qint64 m_itemsRead = 0;
    bool m_isAtStart = true;
};

// The file's bytes as text: UTF-8 where they are valid UTF-8, otherwise Windows-1252, so that
// no byte sequence is ever an error.
QString decodeWord(QByteArrayView bytes);

// The position of the chosen word: the whole part of count × r, plus 1, kept within 1 to count.
qint64 pickIndex(qint64 count, float r);

// The word choice of a game start: opens the word list on channel 1 (left open) and returns
// the word at the position r draws, or the start of a word longer than `longest` characters.
Word chooseWord(FileChannels &channels, float r, qint64 longest);

inline constexpr char WordListFile[] = "engwoord.dat";
inline constexpr int WordListChannel = 1;
